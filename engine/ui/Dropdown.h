// A drop-down list: shows the chosen option in its caption; clicked or submitted it opens a list of
// the options over everything else, and choosing one sets `value` and closes the list. A press
// anywhere outside the list closes it too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace bw {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;  // UTF-8
        std::shared_ptr<const Sprite> image;
    };

    Dropdown() = default;
    // A copy keeps options and looks, not an open list.
    Dropdown(const Dropdown& other);
    Dropdown& operator=(const Dropdown&) = delete;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Kept within the options; raises onValueChanged when it changes. Ignored while there are no options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* image);
    // Puts the chosen option in the caption.
    void RefreshShownValue();

    // Looks of the list it opens. An item height of 0 uses the drop-down's own height.
    float itemHeight = 0.0f;
    int itemFontSize = 14;
    Color listColor = Color::white;
    Color itemColor = Color::white;
    Color itemTextColor = Color::FromRGBA8(50, 50, 50);

    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }
    // The open list's object ("Dropdown List", with one toggle per option), or null.
    GameObject* list() const { return list_.get(); }

    UIEvent<int> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int index);
    GameObject* BuildItem(GameObject* list, int index, float height);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    bool expanded_ = false;
};

}  // namespace bw
