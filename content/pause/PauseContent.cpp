#include "content/pause/PauseContent.h"

#include "content/audio/GameAudio.h"
#include "content/pause/PausePanelFit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "game/shell/GamePreferences.h"
#include "game/shell/LanguageSelector.h"
#include "game/shell/PauseMenuKeeper.h"
#include "game/shell/QualityManager.h"
#include "game/shell/Translator.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace bw::pause {

namespace {

// ---------------------------------------------------------------- looks

const Color kShade(0.0f, 0.0f, 0.0f, 0.55f);
const Color kWindow(0.11f, 0.12f, 0.10f, 0.96f);
const Color kBanner(0.36f, 0.24f, 0.12f, 1.0f);
const Color kTitle(1.0f, 0.86f, 0.38f, 1.0f);
const Color kHeader(0.98f, 0.78f, 0.36f, 1.0f);
const Color kInk(0.94f, 0.93f, 0.88f, 1.0f);
const Color kHint(0.80f, 0.82f, 0.76f, 1.0f);
const Color kRule(0.98f, 0.78f, 0.36f, 0.35f);
const Color kTrack(0.24f, 0.25f, 0.22f, 1.0f);
const Color kFill(0.45f, 0.70f, 0.28f, 1.0f);
const Color kKnob(0.95f, 0.95f, 0.92f, 1.0f);
const Color kBox(0.30f, 0.31f, 0.28f, 1.0f);
const Color kBoxFocus(0.52f, 0.45f, 0.26f, 1.0f);
const Color kButton(0.33f, 0.53f, 0.20f, 1.0f);
const Color kButtonFocus(0.55f, 0.80f, 0.28f, 1.0f);
const Color kButtonQuiet(0.40f, 0.28f, 0.17f, 1.0f);
const Color kButtonQuietFocus(0.70f, 0.48f, 0.24f, 1.0f);

// Keyboard and gamepad focus must be plain to see: the controls' graphics are white and take their
// colour from the block, brighter and warmer while focused.
ColorBlock Colours(Color normal, Color focused) {
    ColorBlock colours;
    colours.normalColor = normal;
    colours.highlightedColor = Color::Lerp(normal, focused, 0.5f);
    colours.selectedColor = focused;
    colours.pressedColor = normal * 0.8f;
    colours.pressedColor.a = 1.0f;
    colours.disabledColor = Color(normal.r, normal.g, normal.b, 0.4f);
    return colours;
}
const Color kFocus(1.0f, 0.80f, 0.30f, 1.0f);

constexpr int kTitleSize = 44;
constexpr int kHeaderSize = 28;
constexpr int kLabelSize = 21;
constexpr int kHintSize = 20;
constexpr int kButtonSize = 26;

// Design box (see PausePanelFit): 1040 x 600 around the panel's centre, y up.
constexpr float kColumnWidth = 460.0f;
constexpr float kSettingsX = -262.0f;
constexpr float kControlsX = 262.0f;
constexpr float kLabelWidth = 210.0f;  // the captions of the settings rows
constexpr float kControlWidth = kColumnWidth - kLabelWidth - 20.0f;

// ---------------------------------------------------------------- building blocks

// A child of `parent` centred at `at` (from the parent's centre) with the given size.
// The overlay is usually built as a template; a panel built straight into a scene works as well.
GameObject* NewChild(GameObject* parent, std::string name) {
    GameObject* object =
        parent->isTemplate() ? GameObject::CreateTemplate(std::move(name)) : GameObject::Create(std::move(name));
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

RectTransform* Element(GameObject* parent, std::string name, Vector2 at, Vector2 size) {
    GameObject* object = NewChild(parent, std::move(name));
    RectTransform* rect = RectTransform::Of(object);
    rect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

Image* Panel(GameObject* parent, std::string name, Vector2 at, Vector2 size, Color colour) {
    auto* image = Element(parent, std::move(name), at, size)->gameObject()->AddComponent<Image>();
    image->SetColor(colour);
    return image;
}

// A label whose text follows the language; `key` names the text.
Text* Caption(GameObject* parent, std::string name, std::string_view key, Vector2 at, Vector2 size, int fontSize,
              TextAnchor anchor, Color colour) {
    GameObject* object = Element(parent, std::move(name), at, size)->gameObject();
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(anchor);
    text->SetColor(colour);
    text->SetRaycastTarget(false);
    text->SetText(Language::GetText(key).value_or(std::string(key)));
    auto* translator = object->AddComponent<Translator>();
    translator->translationID = std::string(key);
    translator->DoTranslate();
    return text;
}

// A horizontal 0..1 slider with its track, fill and knob.
Slider* MakeSlider(GameObject* parent, std::string name, Vector2 at, float width) {
    RectTransform* root = Element(parent, std::move(name), at, Vector2(width, 14.0f));
    root->gameObject()->AddComponent<Image>()->SetColor(kTrack);
    // The knob travels inside the track; the fill ends under the knob's centre.
    constexpr float kKnobHalf = 10.0f;
    RectTransform* fillArea = Element(root->gameObject(), "Fill Area", Vector2::zero, Vector2::zero);
    fillArea->Stretch();
    fillArea->SetOffsetMax(Vector2(-kKnobHalf, 0.0f));
    RectTransform* fill = Element(fillArea->gameObject(), "Fill", Vector2::zero, Vector2::zero);
    fill->gameObject()->AddComponent<Image>()->SetColor(kFill);
    fill->GetComponent<Image>()->SetRaycastTarget(false);
    RectTransform* handleArea = Element(root->gameObject(), "Handle Slide Area", Vector2::zero, Vector2::zero);
    handleArea->Stretch();
    handleArea->SetOffsetMin(Vector2(kKnobHalf, 0.0f));
    handleArea->SetOffsetMax(Vector2(-kKnobHalf, 0.0f));
    RectTransform* handle =
        Element(handleArea->gameObject(), "Handle", Vector2::zero, Vector2(2.0f * kKnobHalf, 12.0f));
    auto* knob = handle->gameObject()->AddComponent<Image>();

    auto* slider = root->gameObject()->AddComponent<Slider>();
    slider->SetColors(Colours(kKnob, kFocus));
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(1.0f);
    return slider;
}

// A row of the settings column: its caption on the left, its control on the right.
Text* RowCaption(GameObject* settings, std::string name, std::string_view key, float y) {
    const float x = -kColumnWidth / 2.0f + kLabelWidth / 2.0f;
    return Caption(settings, std::move(name), key, Vector2(x, y), Vector2(kLabelWidth, 34.0f), kLabelSize,
                   TextAnchor::MiddleLeft, kInk);
}

constexpr float ControlX() { return kColumnWidth / 2.0f - kControlWidth / 2.0f; }

// A check box with its caption; the whole row is the toggle, so the caption can be clicked too.
Toggle* MakeToggle(GameObject* settings, std::string name, std::string_view key, float y) {
    RectTransform* row = Element(settings, std::move(name), Vector2(0.0f, y), Vector2(kColumnWidth, 34.0f));
    auto* hit = row->gameObject()->AddComponent<Image>();
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));  // catches the pointer over the caption
    Image* box = Panel(row->gameObject(), "Background", Vector2(-kColumnWidth / 2.0f + 15.0f, 0.0f),
                       Vector2(28.0f, 28.0f), Color::white);
    Image* mark = Panel(box->gameObject(), "Checkmark", Vector2::zero, Vector2(18.0f, 18.0f), kFill);
    mark->SetRaycastTarget(false);
    Caption(row->gameObject(), "Label", key, Vector2(22.0f, 0.0f), Vector2(kColumnWidth - 44.0f, 34.0f), kLabelSize,
            TextAnchor::MiddleLeft, kInk);
    auto* toggle = row->gameObject()->AddComponent<Toggle>();
    toggle->SetColors(Colours(kBox, kFocus));
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(mark);
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

Button* MakeButton(GameObject* panel, std::string name, std::string_view key, Vector2 at, Color colour, Color focused) {
    RectTransform* rect = Element(panel, std::move(name), at, Vector2(270.0f, 58.0f));
    auto* image = rect->gameObject()->AddComponent<Image>();
    Caption(rect->gameObject(), "Text", key, Vector2::zero, Vector2(250.0f, 50.0f), kButtonSize,
            TextAnchor::MiddleCenter, kInk)
        ->SetBold(true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetColors(Colours(colour, focused));
    button->SetTargetGraphic(image);
    return button;
}

// The options of the language list, each in its own language, in LanguageType order.
std::vector<std::string> LanguageNames() { return {"English", "Italiano", "Español", "中文", "日本語", "Русский"}; }

// The open list hangs below the drop-down down to `listBottom` and no further, so it never ends across
// a row's caption.
Dropdown* MakeLanguageDropdown(GameObject* settings, float y, float listBottom) {
    RectTransform* rect = Element(settings, "Language", Vector2(0.0f, y), Vector2(kColumnWidth, 38.0f));
    auto* image = rect->gameObject()->AddComponent<Image>();
    rect->gameObject()->AddComponent<LanguageSelector>();
    RectTransform* label = Element(rect->gameObject(), "Label", Vector2::zero, Vector2::zero);
    label->Stretch();
    label->SetOffsetMin(Vector2(14.0f, 0.0f));
    label->SetOffsetMax(Vector2(-40.0f, 0.0f));
    auto* caption = label->gameObject()->AddComponent<Text>();
    caption->SetFontSize(kLabelSize);
    caption->SetAlignment(TextAnchor::MiddleLeft);
    caption->SetColor(kInk);
    caption->SetRaycastTarget(false);
    // The list opens downwards; this mark says so.
    GameObject* arrow =
        Element(rect->gameObject(), "Arrow", Vector2(kColumnWidth / 2.0f - 22.0f, 0.0f), Vector2(30.0f, 34.0f))
            ->gameObject();
    auto* mark = arrow->AddComponent<Text>();
    mark->SetText("\u25BC");
    mark->SetFontSize(16);
    mark->SetAlignment(TextAnchor::MiddleCenter);
    mark->SetColor(kHeader);
    mark->SetRaycastTarget(false);

    auto* dropdown = rect->gameObject()->AddComponent<Dropdown>();
    dropdown->SetColors(Colours(kBox, kBoxFocus));
    dropdown->SetTargetGraphic(image);
    dropdown->SetCaptionText(caption);
    const float listTop = y - 38.0f / 2.0f;
    dropdown->itemHeight = std::floor((listTop - listBottom) / static_cast<float>(LanguageNames().size()));
    dropdown->itemFontSize = kLabelSize;
    dropdown->listColor = kWindow;
    dropdown->itemColor = kBox;
    dropdown->itemTextColor = kInk;
    dropdown->AddOptions(LanguageNames());
    dropdown->SetValueWithoutNotify(static_cast<int>(Language::currentlanguage()));
    return dropdown;
}

CTools* Controller() { return CTools::instance(); }

// ---------------------------------------------------------------- the two columns

// The settings column, top to bottom; its controls are returned in that order for navigation.
std::vector<Selectable*> BuildSettings(GameObject* panel) {
    GameObject* settings =
        Element(panel, "SETTINGS", Vector2(kSettingsX, -8.0f), Vector2(kColumnWidth, 440.0f))->gameObject();
    Caption(settings, "header", "settings", Vector2(0.0f, 196.0f), Vector2(kColumnWidth, 48.0f), kHeaderSize,
            TextAnchor::MiddleLeft, kHeader)
        ->SetBold(true);
    Panel(settings, "rule", Vector2(0.0f, 174.0f), Vector2(kColumnWidth, 2.0f), kRule)->SetRaycastTarget(false);

    RowCaption(settings, "musicLabel", "music", 138.0f);
    Slider* music = MakeSlider(settings, "music_volume", Vector2(ControlX(), 138.0f), kControlWidth);
    RowCaption(settings, "volumeLabel", "volume", 94.0f);
    Slider* master = MakeSlider(settings, "global_volume", Vector2(ControlX(), 94.0f), kControlWidth);
    // The player hears a volume while choosing it; closing the menu applies and keeps it as well.
    music->onValueChanged.AddListener([](float) { CTools::UpdateAudioSettings(); });
    master->onValueChanged.AddListener([](float) { CTools::UpdateAudioSettings(); });

    // The gamepad switch is the last row; the language list stops just above its caption.
    constexpr float kGamepadY = -170.0f;
    constexpr float kRowHeight = 34.0f;
    Dropdown* language = MakeLanguageDropdown(settings, 46.0f, kGamepadY + kRowHeight / 2.0f + 4.0f);
    language->onValueChanged.AddListener([ref = Ref<Dropdown>(language)](int) {
        if (CTools* tools = Controller()) tools->DropdownChangeLanguage(ref.get());
        if (ref) GamePreferences::RememberLanguage(static_cast<LanguageType>(ref->value()));
    });

    // The quality slider spans the column, so the level names under it have room in every language.
    Caption(settings, "qualityLabel", "graphic_quality", Vector2(0.0f, 4.0f), Vector2(kColumnWidth, 34.0f), kLabelSize,
            TextAnchor::MiddleLeft, kInk);
    const float sliderWidth = kColumnWidth - 24.0f;
    Slider* quality = MakeSlider(settings, "graphic_quality", Vector2(0.0f, -24.0f), sliderWidth);
    auto* manager = quality->gameObject()->AddComponent<QualityManager>();
    manager->slider = quality;
    quality->onValueChanged.AddListener([ref = Ref<QualityManager>(manager)](float) {
        if (ref) ref->updateSlider();
    });
    // Level names under the slider: low at its left end, high in the middle, max at its right end.
    const float tickWidth = kColumnWidth / 3.0f;
    const struct {
        const char* key;
        float x;
        TextAnchor anchor;
    } ticks[] = {{"low", -kColumnWidth / 2.0f + tickWidth / 2.0f, TextAnchor::MiddleLeft},
                 {"high", 0.0f, TextAnchor::MiddleCenter},
                 {"max", kColumnWidth / 2.0f - tickWidth / 2.0f, TextAnchor::MiddleRight}};
    for (const auto& tick : ticks) {
        Caption(settings, std::string("quality_") + tick.key, tick.key, Vector2(tick.x, -50.0f),
                Vector2(tickWidth, 26.0f), 16, tick.anchor, kHint);
    }

    Toggle* overlay = MakeToggle(settings, "user_interface", "user_interface", -90.0f);
    overlay->onValueChanged.AddListener([ref = Ref<Toggle>(overlay)](bool) {
        if (CTools* tools = Controller()) tools->setShowGUILCL(ref.get());
    });
    Toggle* animations = MakeToggle(settings, "animations", "animations", -130.0f);
    animations->onValueChanged.AddListener([ref = Ref<Toggle>(animations)](bool) {
        if (CTools* tools = Controller()) tools->setAnimsEnabledLCL(ref.get());
    });
    Toggle* gamepad = MakeToggle(settings, "enable_controller", "enjable_controller", kGamepadY);
    gamepad->SetIsOnWithoutNotify(false);
    gamepad->onValueChanged.AddListener([ref = Ref<Toggle>(gamepad)](bool) {
        if (CTools* tools = Controller()) tools->enableControllerLCL(ref.get());
    });
    return {music, master, language, quality, overlay, animations, gamepad};
}

// Up and down walk the settings in reading order and end on the buttons; left and right are the
// sliders' own (they step the value) and move between the two buttons.
void LinkNavigation(const std::vector<Selectable*>& settings, Button* resume, Button* goToMenu) {
    auto link = [](Selectable* s, Selectable* up, Selectable* down, Selectable* left, Selectable* right) {
        Navigation nav;
        nav.mode = Navigation::Mode::Explicit;
        nav.selectOnUp = up;
        nav.selectOnDown = down;
        nav.selectOnLeft = left;
        nav.selectOnRight = right;
        s->SetNavigation(nav);
    };
    for (size_t i = 0; i < settings.size(); ++i) {
        Selectable* up = i > 0 ? settings[i - 1] : nullptr;
        Selectable* down = i + 1 < settings.size() ? settings[i + 1] : resume;
        link(settings[i], up, down, nullptr, nullptr);
    }
    link(resume, settings.back(), nullptr, nullptr, goToMenu);
    link(goToMenu, settings.back(), nullptr, resume, nullptr);
}

void BuildControls(GameObject* panel) {
    GameObject* controls =
        Element(panel, "CONTROLS", Vector2(kControlsX, -8.0f), Vector2(kColumnWidth, 440.0f))->gameObject();
    Caption(controls, "header", "controls", Vector2(0.0f, 196.0f), Vector2(kColumnWidth, 48.0f), kHeaderSize,
            TextAnchor::MiddleLeft, kHeader)
        ->SetBold(true);
    Panel(controls, "rule", Vector2(0.0f, 174.0f), Vector2(kColumnWidth, 2.0f), kRule)->SetRaycastTarget(false);
    const char* hints[] = {"c_wasd",      "c_tab",       "c_spacebar",   "c_qe",
                           "c_leftmouse", "c_leftshift", "c_rightmouse", "c_12"};
    float y = 140.0f;
    for (const char* key : hints) {
        Panel(controls, std::string(key) + "_dot", Vector2(-kColumnWidth / 2.0f + 6.0f, y), Vector2(6.0f, 6.0f),
              kHeader)
            ->SetRaycastTarget(false);
        Caption(controls, key, key, Vector2(12.0f, y), Vector2(kColumnWidth - 24.0f, 34.0f), kHintSize,
                TextAnchor::MiddleLeft, kHint);
        y -= 48.0f;
    }
}

}  // namespace

GameObject* BuildPausePanel(Transform* canvasRoot) {
    if (!canvasRoot) return nullptr;
    GameObject* panel = NewChild(canvasRoot->gameObject(), "PausePanel");
    RectTransform::Of(panel)->Stretch();
    auto* fit = panel->AddComponent<PausePanelFit>();

    // Everything behind the menu is dimmed and cannot be clicked; far larger than any screen so
    // the panel's scaling never uncovers an edge.
    Panel(panel, "shade", Vector2::zero, Vector2(20000.0f, 20000.0f), kShade);
    Panel(panel, "window", Vector2::zero, fit->designSize, kWindow)->SetRaycastTarget(false);
    Panel(panel, "banner", Vector2(0.0f, fit->designSize.y / 2.0f - 36.0f), Vector2(fit->designSize.x, 72.0f), kBanner)
        ->SetRaycastTarget(false);
    Caption(panel, "title", "pause", Vector2(0.0f, fit->designSize.y / 2.0f - 36.0f), Vector2(600.0f, 72.0f),
            kTitleSize, TextAnchor::MiddleCenter, kTitle)
        ->SetBold(true);
    Panel(panel, "divider", Vector2(0.0f, -8.0f), Vector2(2.0f, 400.0f), kRule)->SetRaycastTarget(false);

    const std::vector<Selectable*> settings = BuildSettings(panel);
    BuildControls(panel);

    const float buttonsY = -fit->designSize.y / 2.0f + 46.0f;
    Button* resume = MakeButton(panel, "resume", "resume", Vector2(fit->resumeX, buttonsY), kButton, kButtonFocus);
    resume->onClick.AddListener([] {
        if (CTools* tools = Controller()) tools->setPauseLCL(false);
    });
    Button* goToMenu =
        MakeButton(panel, "goToMenu", "menu", Vector2(-fit->resumeX, buttonsY), kButtonQuiet, kButtonQuietFocus);
    goToMenu->onClick.AddListener([] { CTools::LoadLevelAsync("menu"); });
    LinkNavigation(settings, resume, goToMenu);

    panel->SetActive(false);
    return panel;
}

void CreateAudioAndPauseObjects() {
    if (CTools* tools = CTools::instance()) {
        tools->musics.clear();
        const std::vector<std::string>& names = audio::BattleMusicNames();
        for (size_t i = 0; i < names.size(); ++i)
            tools->musics.push_back({nullptr, names[i], [i] { return audio::BattleMusic(i); }});
        tools->menuMusic = audio::MenuMusic();
        tools->click_forward = audio::ClickForward();
        tools->click_backward = audio::ClickBackward();
    }
    GameObject::Create("PauseMenuKeeper")->AddComponent<PauseMenuKeeper>();
}

}  // namespace bw::pause
