#pragma once
#include "gui/description/componentkind.h"
#include "gui/forms/form.h"

// A window for fuzzing descriptions: the handlers a description may name.
class TFuzzForm : public TForm {
public:
    explicit TFuzzForm(TComponent* owner) : TForm(owner)
    {
        Published().PublishHandler("Click", TNotifyEvent([](TObject*) {}));
        Published().PublishHandler("KeyPress", TKeyPressEvent([](TObject*, TKeyChar&) {}));
    }
    static void Register() { TComponentKind::Register("TFuzzForm", "TForm"); }
};
