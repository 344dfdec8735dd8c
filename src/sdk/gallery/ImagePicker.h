#pragma once

#include <QString>
#include <functional>

namespace sarveth {

// The device's gallery, for one picture. A phone asks for the storage permission first; the desktop needs none and
// picks with a file dialog.
class ImagePicker {
public:
    using OnPicked = std::function<void(const QString& path)>; // empty when the player cancelled

    virtual ~ImagePicker() = default;
    virtual bool HasPermission() const { return true; }
    virtual void RequestPermission() {}
    // Answers once, never inside the call.
    virtual void PickImage(OnPicked onPicked) = 0;
};

// A file dialog of the client's own, in which the player types or pastes the picture's path.
class FileImagePicker final : public ImagePicker {
public:
    void PickImage(OnPicked onPicked) override;
};

} // namespace sarveth
