/*
 * Drives a drop-down with six options through code, pointer and keys, and checks its value,
 * caption, open list and focus. Opening creates a list object under the canvas with one toggle per
 * option; choosing an item sets the value, updates the caption, notifies listeners and closes the
 * list. The fixture gathers the notifications in a vector, so a test can also prove that closing
 * without a choice reports nothing.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gmock/gmock.h>

#include <vector>

namespace bw {
namespace {

using ::testing::ElementsAre;

// A 160 x 30 drop-down at the screen centre listing the six languages.
class DropdownList : public test::UiTest {
protected:
    // Builds the drop-down with a caption label that fills it. The listener is added after the
    // options, so the vector holds only changes made from then on.
    DropdownList() {
        RectTransform* r = Element("Language", Vector2::zero, {160.0f, 30.0f});
        r->gameObject()->AddComponent<Image>();
        caption = Element("Label", Vector2::zero, Vector2::zero, r->gameObject())->gameObject()->AddComponent<Text>();
        RectTransform::Of(caption->gameObject())->Stretch();
        dropdown = r->gameObject()->AddComponent<Dropdown>();
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"English", "Italiano", "Español", "中文", "日本語", "Русский"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    // The centre of the list item for option `index` (the list hangs below the drop-down).
    static Vector2 ItemCentre(int index) { return {400.0f, 285.0f - 30.0f * static_cast<float>(index) - 15.0f}; }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    // Values passed to onValueChanged, oldest first.
    std::vector<int> changes;
};

TEST_F(DropdownList, TheCaptionShowsTheChosenOption) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "English");
    dropdown->SetValue(3);
    EXPECT_EQ(caption->text(), "中文");
    // Values out of range are clamped to the options: 99 becomes 5, the last index, and -2 becomes
    // 0.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->value(), 5);
    dropdown->SetValue(-2);
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->SetValueWithoutNotify(4);
    // The silent call has already set 4, so setting 4 again is no change and must not notify. That
    // is why the record ends at 0.
    dropdown->SetValue(4);
    EXPECT_EQ(caption->text(), "日本語");
    EXPECT_THAT(changes, ElementsAre(3, 5, 0));
}

TEST_F(DropdownList, ClickingOpensAListAndClickingAnItemChoosesItAndClosesIt) {
    Click(kCentre);
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->list();
    ASSERT_NE(list, nullptr);
    const auto items = list->GetComponentsInChildren<Toggle>();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(items[0]->isOn());
    EXPECT_FALSE(items[1]->isOn());
    EXPECT_EQ(items[5]->GetComponentInChildren<Text>()->text(), "Русский");
    EXPECT_EQ(selected(), items[0]->gameObject()) << "the chosen option takes the focus";
    // The drop-down's lower edge is at 300 - 15 = 285, so item 2 is centred at 285 - 60 - 15 =
    // 210.
    EXPECT_EQ(RectTransform::Of(items[2]->gameObject())->screenRect().center(), ItemCentre(2));

    Click(ItemCentre(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Español");
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_EQ(selected(), dropdown->gameObject()) << "the focus comes back";
    // The closed state is visible right after the click, but the list object is looked for only
    // after a further step.
    world.Step();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(DropdownList, APressOutsideTheListClosesItWithoutAChange) {
    Click(kCentre);
    ASSERT_TRUE(dropdown->IsExpanded());
    // The six items hang from y 285 down to 105, so this point in the upper left corner misses
    // both the list and the drop-down.
    Click({50.0f, 550.0f});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownList, KeysOpenTheListMoveThroughItAndChoose) {
    events->SetSelectedGameObject(dropdown->gameObject());
    TapKey(KeyCode::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    // The focus starts on the chosen option 0, so two steps down reach option 2.
    TapKey(KeyCode::DownArrow);
    TapKey(KeyCode::DownArrow);
    TapKey(KeyCode::Return);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);

    // This works without selecting the drop-down again because closing the list gave it the focus
    // back.
    TapKey(KeyCode::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(dropdown->IsExpanded()) << "cancel from an item closes the list";
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(DropdownList, HideClosesTheListFromCode) {
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    // A second Show while the list is open must leave it usable, and the list must not bring
    // another Dropdown component into the scene.
    dropdown->Show();
    world.Step();
    EXPECT_EQ(FindObjectsOfType<Dropdown>().size(), 1u);
    EXPECT_EQ(dropdown->list()->transform()->parent(), canvas->transform()) << "drawn over the whole canvas";
    dropdown->Hide();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->list(), nullptr);
    // Hiding with no list open is allowed and reports no change.
    dropdown->Hide();
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownList, AListWithNoRoomBelowOpensAbove) {
    RectTransform::Of(dropdown->gameObject())->SetAnchoredPosition({0.0f, -250.0f});  // y 35..65
    dropdown->Show();
    // Six items of 30 need 180 pixels, but only 35 remain below the drop-down. The list therefore
    // starts at its upper edge, 65, and extends to 245.
    const Rect list = RectTransform::Of(dropdown->list())->screenRect();
    EXPECT_NEAR(list.yMin(), 65.0f, 1e-3f);
    EXPECT_NEAR(list.height, 180.0f, 1e-3f);
}

TEST_F(DropdownList, ADisabledDropdownDoesNotOpen) {
    // The click lands on the drop-down as in the other tests; only the interactable flag keeps it
    // shut.
    dropdown->SetInteractable(false);
    Click(kCentre);
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace bw
