#include "sdk/gallery/PictureDialog.h"

#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/services/Paths.h"
#include "engine/services/TextureTools.h"
#include "sdk/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace sarveth {

REGISTER_BEHAVIOUR(PictureDialog);
namespace {

// A path as the player may paste it: with quotes around it, as a file address, or from the home folder.
QString CleanPath(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && (text.startsWith('"') || text.startsWith('\'')) && text.back() == text.front())
        text = text.mid(1, text.size() - 2);
    if (text.startsWith("file:"))
        text = QUrl(text).toLocalFile();
    if (text.startsWith("~/"))
        text = QDir::homePath() + text.mid(1);
    return text;
}

} // namespace

void FileImagePicker::PickImage(OnPicked onPicked) {
    auto* dialog = Instantiate<PictureDialog>("Sdk/PictureDialog", Stage::Overlay());
    if (!dialog)
        return Later([onPicked] { onPicked({}); });
    dialog->Show(std::move(onPicked));
}

void PictureDialog::Awake() {
    _buttonOpen.OnClick(this, &PictureDialog::Open);
    _inputPath.OnSubmit(this, &PictureDialog::Open);
    _buttonCancel.OnClick(this, [this] { Answer({}); });
}

// The back key cancels, early, so that the screen behind does not act on the same key.
void PictureDialog::EarlyUpdate() {
    if (_onPicked && Root().Parent().Children().back() == Root() && Input::TakeBack())
        Answer({});
}

void PictureDialog::Show(ImagePicker::OnPicked onPicked) {
    _onPicked = std::move(onPicked);
    _textHint.SetTerm("picture_dialog_hint");
    _inputPath.Focus();
}

void PictureDialog::Open() {
    const QString path = CleanPath(_inputPath.Text());
    const QFileInfo file(path);
    const std::optional<QByteArray> bytes = file.isFile() ? Paths::ReadFile(path) : std::nullopt;
    if (!bytes || !TextureTools::IsPicture(*bytes)) {
        _inputPath.SetInvalid(true);
        _textHint.SetTerm("picture_dialog_not_found");
        return;
    }
    Answer(file.absoluteFilePath());
}

// Answers once, on the next frame, and goes.
void PictureDialog::Answer(const QString& path) {
    if (!_onPicked)
        return;
    Later([onPicked = std::exchange(_onPicked, {}), path] { onPicked(path); });
    Root().Destroy();
}

} // namespace sarveth
