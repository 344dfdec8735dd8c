#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "sdk/gallery/ImagePicker.h"

namespace sarveth {

// The desktop's gallery: a path to a PNG or JPEG picture, typed or pasted (ui/Sdk/PictureDialog.qml).
class PictureDialog final : public Behaviour {
public:
    void Show(ImagePicker::OnPicked onPicked);

private:
    void Awake() override;
    void EarlyUpdate() override;
    void Answer(const QString& path);
    void Open();

    UI_FIELD(InputField, _inputPath);
    UI_FIELD(Label, _textHint);
    UI_FIELD(Button, _buttonOpen);
    UI_FIELD(Button, _buttonCancel);

    ImagePicker::OnPicked _onPicked;
};

} // namespace sarveth
