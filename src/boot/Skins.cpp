// Behaviours that show a template's items by edition.

#include "engine/Behaviour.h"
#include "framework/GlobalFunction.h"

namespace {

// Of its children named Objects_QYL, Objects_CHINA and Objects_KOREA, shows those of this build's skin.
class SkinObjectController final : public Behaviour {
    void Awake() override {
        for (const Node& child : Root().Children()) {
            if (child.Name().startsWith("Objects_"))
                child.SetActive(child.Name() == "Objects_QYL");
        }
    }
};

// While a store reviews the app, hides its item if that belongs to the QYL skin. The item may declare
// `targetSymbol` ("QYL", "CHINA" or "KOREA"), `onlyCheckVersion` and `onlyIOSVersion`; the last must be false.
class ObjectHideBySymbol final : public Behaviour {
    void Start() override {
        if (GlobalFunction::isBlock && Option("onlyCheckVersion", true).toBool() &&
            !Option("onlyIOSVersion", true).toBool())
            SetActive(Option("targetSymbol", "QYL").toString() != "QYL");
    }

    QVariant Option(const char* name, const QVariant& fallback) const {
        return Root().Has(name) ? Root().Get(name) : fallback;
    }
};

} // namespace

REGISTER_BEHAVIOUR(SkinObjectController);
REGISTER_BEHAVIOUR(ObjectHideBySymbol);
