// Draws a focused text field's caret and selection over its text component.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace bw {

class InputField;

class TextCaret final : public Graphic {
public:
    TextCaret() = default;
    TextCaret(const TextCaret&) = default;

    InputField* field() const;
    void SetField(InputField* field);

    void Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const override;

private:
    Ref<InputField> field_;
};

}  // namespace bw
