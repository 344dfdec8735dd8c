#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// The system's package manager. This build has none: the base class reads no certificate and installs nothing.
class PackageInstaller {
public:
    virtual ~PackageInstaller() = default;

    // Signing certificates; empty when there is none to read.
    virtual QByteArray OwnCertificate() const { return {}; }
    virtual QByteArray CertificateOf(const QString& /*packageFile*/) const { return {}; }
    // Hands the file to the system's installer.
    virtual bool Install(const QString& /*packageFile*/) { return false; }

    static std::unique_ptr<PackageInstaller>& Current() {
        static auto installer = std::make_unique<PackageInstaller>();
        return installer;
    }
};
