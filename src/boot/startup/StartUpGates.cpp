/*
 * Decides from the texts of the web configuration whether maintenance or an outdated app holds the
 * player back, without keeping any state.
 */
#include "boot/startup/StartUpGates.h"

#include "framework/text/TimeText.h"

#include <array>
#include <optional>

namespace {

using Version = std::array<uint, 3>;

// Parts beyond the third are ignored.
std::optional<Version> ParseVersion(const QString& text) {
    const QStringList parts = text.split('.');
    Version version;
    for (size_t i = 0; i < version.size(); ++i) {
        bool isNumber = false;
        // A missing part reads as empty text and fails, so 1.2 is no version.
        version[i] = parts.value(i).toUInt(&isNumber);
        if (!isNumber)
            return {};
    }
    return version;
}

} // namespace

bool StartUpGates::CheckInspection(const QString& start, const QString& end, const QDateTime& now) {
    const QDateTime from = GlobalFunction::ParseDateTime(start);
    const QDateTime to = GlobalFunction::ParseDateTime(end);
    return from.isValid() && to.isValid() && from <= now && now < to;
}

UpdateNeed StartUpGates::CheckAppVersion(const QString& app, const QString& recommended, const QString& forced) {
    const std::optional<Version> own = ParseVersion(app);
    const std::optional<Version> forcedUpTo = ParseVersion(forced);
    if (!own || app.count('.') != 2 || !forcedUpTo)
        return UpdateNeed::None;
    // Compared part by part as numbers, so 1.10.0 is newer than 1.9.5. With forced at 1.2.0, an
    // app at 1.2.0 is caught, and Forced wins over Recommended.
    if (*own <= *forcedUpTo)
        return UpdateNeed::Forced;
    const std::optional<Version> recommendedUpTo = ParseVersion(recommended);
    return recommendedUpTo && *own <= *recommendedUpTo ? UpdateNeed::Recommended : UpdateNeed::None;
}
