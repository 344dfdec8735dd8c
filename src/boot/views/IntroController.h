#pragma once

#include "boot/signin/LoginBySarveth.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

class APKDownloader;

// The intro view: the logo and the step text while the client starts, then the sign-in panel.
class IntroController final : public Behaviour {
public:
    // Back to the logo alone, and the start-up begins again.
    void SetInit();

    void SetLoginStepText(const QString& text);
    void ShowAuth(bool show);
    void ShowAssetBundlePatcher(bool show);
    // Replaces everything but the logo with the download of an app package.
    void ShowAPKDownLoad(const QString& address);

    LoginBySarveth* GetSignIn() const { return _goAuth; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    UI_FIELD(Node, _goLogo);
    UI_FIELD(Node, _markerLogoAboveAuth);
    UI_FIELD(Node, _goProgress);
    UI_FIELD(Label, _textLoginStep);
    UI_FIELD(LoginBySarveth, _goAuth);
    UI_FIELD(Button, _buttonZones);

    // Both are made only when they are needed.
    Node _goAssetBundlePatcher;
    Weak<APKDownloader> _APKDownloader;
};
