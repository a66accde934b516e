#include "engine/ui/Dropdown.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace bw {

namespace {

// The open list and its blocker draw over every other canvas.
constexpr int kListSortingOrder = 30000;
constexpr int kBlockerSortingOrder = 29999;

// Lets the cancel button close the list while one of its items is selected.
class DropdownItem final : public Component, public ICancelHandler {
public:
    Ref<Dropdown> owner;
    void OnCancel(BaseEventData& /*eventData*/) override {
        if (owner) owner->Hide();
    }
};

GameObject* NewUIObject(const std::string& name, Transform* parent) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(parent, false);
    RectTransform::Of(o);
    return o;
}

}  // namespace

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      ICancelHandler(other),
      itemHeight(other.itemHeight),
      itemFontSize(other.itemFontSize),
      listColor(other.listColor),
      itemColor(other.itemColor),
      itemTextColor(other.itemTextColor),
      onValueChanged(other.onValueChanged),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
    if (options_.empty()) return;
    value_ = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    if (options_.empty()) return;
    const int next = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* caption = captionText_.get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage_.get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// ---------------------------------------------------------------- the open list

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || expanded_) return;
    Canvas* root = canvas() ? canvas()->rootCanvas() : nullptr;
    if (!root) {
        Debug::LogWarningf("Dropdown '{}' is not on a canvas and cannot open its list", name());
        return;
    }
    RectTransform* rootRect = root->rectTransform();
    const Rect mine = rectTransform()->screenRect();
    const float rootScale = rootRect->screenScale().y;
    if (!(rootScale > 0.0f)) return;

    // A full-screen catcher under the list: a press outside the list closes it.
    GameObject* blocker = NewUIObject("Blocker", root->transform());
    RectTransform::Of(blocker)->Stretch();
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(kBlockerSortingOrder);
    blocker->AddComponent<Image>()->SetColor(Color::clear);
    auto* blockerButton = blocker->AddComponent<Button>();
    blockerButton->SetTransition(Selectable::Transition::None);
    Navigation unselectable;
    unselectable.mode = Navigation::Mode::None;
    blockerButton->SetNavigation(unselectable);
    blockerButton->onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    // The list hangs below the drop-down, or above it when there is no room below.
    const float height =
        itemHeight > 0.0f ? itemHeight * rectTransform()->screenScale().y / rootScale : mine.height / rootScale;
    const Vector2 listSize(mine.width / rootScale, height * static_cast<float>(options_.size()));
    const bool above = mine.yMin() - listSize.y * rootScale < 0.0f &&
                       mine.yMax() + listSize.y * rootScale <= static_cast<float>(Screen::height());
    GameObject* list = NewUIObject("Dropdown List", root->transform());
    RectTransform* listRect = RectTransform::Of(list);
    listRect->SetPivot(Vector2(0.5f, above ? 0.0f : 1.0f));
    listRect->SetSizeDelta(listSize);
    const Vector2 hinge(mine.center().x, above ? mine.yMax() : mine.yMin());
    listRect->SetAnchoredPosition(rootRect->ScreenToLocal(hinge));
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list->AddComponent<Image>()->SetColor(listColor);
    list_ = list;
    expanded_ = true;

    GameObject* chosen = nullptr;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject* item = BuildItem(list, i, height);
        if (i == value_) chosen = item;
    }
    if (EventSystem* es = EventSystem::current(); es && chosen && !es->alreadySelecting()) {
        es->SetSelectedGameObject(chosen);
    }
}

GameObject* Dropdown::BuildItem(GameObject* list, int index, float height) {
    const OptionData& option = options_[static_cast<size_t>(index)];
    GameObject* item = NewUIObject("Item " + std::to_string(index) + ": " + option.text, list->transform());
    RectTransform* r = RectTransform::Of(item);
    r->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    r->SetPivot(Vector2(0.5f, 1.0f));
    r->SetSizeDelta(Vector2(0.0f, height));
    r->SetAnchoredPosition(Vector2(0.0f, -height * static_cast<float>(index)));
    auto* background = item->AddComponent<Image>();
    background->SetColor(itemColor);

    GameObject* mark = NewUIObject("Item Checkmark", item->transform());
    RectTransform* markRect = RectTransform::Of(mark);
    markRect->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    markRect->SetSizeDelta(Vector2(height * 0.5f, height * 0.5f));
    markRect->SetAnchoredPosition(Vector2(height * 0.5f, 0.0f));
    auto* markImage = mark->AddComponent<Image>();
    markImage->SetColor(itemTextColor);
    markImage->SetRaycastTarget(false);

    GameObject* label = NewUIObject("Item Label", item->transform());
    RectTransform* labelRect = RectTransform::Of(label);
    labelRect->Stretch();
    labelRect->SetOffsetMin(Vector2(height, 0.0f));
    auto* text = label->AddComponent<Text>();
    text->SetText(option.text);
    text->SetFontSize(itemFontSize);
    text->SetColor(itemTextColor);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);

    auto* toggle = item->AddComponent<Toggle>();
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(markImage);
    toggle->SetIsOnWithoutNotify(index == value_);
    // Any press on an item chooses it, the one already chosen included.
    toggle->onValueChanged.AddListener([self = Ref<Dropdown>(this), index](bool) {
        if (self) self->Choose(index);
    });
    item->AddComponent<DropdownItem>()->owner = this;
    return item;
}

void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    EventSystem* es = EventSystem::current();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    const bool selectionInList = selected && list_ && selected->transform()->IsChildOf(list_->transform());
    if (GameObject* list = list_.get()) Object::Destroy(list);
    if (GameObject* blocker = blocker_.get()) Object::Destroy(blocker);
    list_ = nullptr;
    blocker_ = nullptr;
    // Focus comes back to the drop-down when it was in the list (or nowhere).
    if (es && !es->alreadySelecting() && isActiveAndEnabled() && (selectionInList || !selected)) {
        es->SetSelectedGameObject(gameObject());
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData& /*eventData*/) { Show(); }

void Dropdown::OnCancel(BaseEventData& /*eventData*/) { Hide(); }

}  // namespace bw
