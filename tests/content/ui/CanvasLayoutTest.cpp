// The overlay's layout as the player sees it: every text of the battle HUD, the result panels and the
// loading panel fits its box in all six languages on a 16:9 and on a phone screen, and the panels draw
// for real on the software renderer (the frames are written as PNG files for a look by eye: into
// $BW_CANVAS_SHOTS when set, else the test's data folder).
#include "content/ContentRegistration.h"
#include "content/ui/CanvasResource.h"
#include "content/ui/StartScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/ImGuiGuiBackend.h"
#include "engine/gui/imgui/ImGuiUiRenderer.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/core/EventManager.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/deployment/WeightMeter.h"
#include "game/headquarters/AnimalScrollViewItem.h"
#include "game/headquarters/ArmyEditingScreen.h"
#include "game/headquarters/CustomLevelMaker.h"
#include "game/headquarters/ExperimentsScreen.h"
#include "game/headquarters/FusionItem.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/StatisticsPanel.h"
#include "game/headquarters/ProgressMenu.h"
#include "game/headquarters/SandboxScreen.h"
#include "game/modes/LevelStarter.h"
#include "game/modes/SandboxLevel.h"
#include "game/persistence/PersistenData.h"
#include "game/localization/Language.h"
#include "game/localization/LanguageTable.h"
#include "game/shell/Translator.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace bw {
namespace {

// Checks the battle overlay and the headquarters screens in two ways. The layout tests write long
// values into the texts and measure them with the font atlas against their boxes, for each
// language table on two screen sizes. The picture tests open an offscreen window, step the world,
// read the frame back and sample colours at points worked out from the RectTransforms. Language,
// screen size, glyphs and save data are shared static state, so they are set before texts are
// written, and texts are written before anything is measured or drawn. Menus take several frames
// to open, so tests step until the wanted menu is reported idle, within a frame limit.
constexpr float kPanelHeight = 1.3264f;

struct ScreenSize {
    const char* name;
    int width;
    int height;
};
// Both are 720 high and differ only in width, about 1.78:1 against 2.17:1. The last two picture
// tests pick a size by its position here, and the names go into traces and picture names, so the
// order matters.
const ScreenSize kScreens[] = {{"16x9", 1280, 720}, {"phone", 1560, 720}};

// Shared ground of the layout and the picture tests: content, glyphs, and helpers that reach the
// overlay's parts by path.
class CanvasLayout : public test::WorldTest {
protected:
    void SetUp() override {
        RegisterAllContent();
        world.Spawn("EventManager")->AddComponent<EventManager>();
        // The glyphs of all languages are added up front, keys and labels alike, so that switching
        // the language in a test meets no character the atlas lacks.
        for (const LanguageTable& table : LanguageTable::All())
            for (auto texts : {table.keys, table.labels})
                for (std::string_view text : texts) FontAtlas::Shared().AddGlyphs(text);
        // Figures such as +99999 are put together while running, so their characters are added
        // separately from the language tables.
        FontAtlas::Shared().AddGlyphs(std::string_view("+0123456789SP"));
    }

    // The shell objects get two frames before the canvas is looked up; null when there is no
    // object of that name.
    GameObject* LoadOverlay() {
        ui::CreateShellObjects();
        world.Step();
        world.Step();
        return GameObject::Find("Canvas");
    }
    // The path is relative to root, with slashes between the levels, and a missing part gives
    // null. SetText does not check for that, so its path must exist and lead to a Text.
    static GameObject* At(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static void SetText(GameObject* root, const std::string& path, const std::string& text) {
        At(root, path)->GetComponent<Text>()->SetText(text);
    }
    // The language's texts everywhere, shown or not, with the longest values the game writes.
    static void Fill(GameObject* root, LanguageType language) {
        // The language has to change before the translators run. The values written further down
        // come after them, so that no translation replaces a long value.
        Language::currentlanguage(language);
        for (Translator* translator : root->GetComponentsInChildren<Translator>(true)) translator->DoTranslate();
        SetText(root, "battlePanel/endBattlePanel/resultBG/resultText", Language::BattleVictory());
        SetText(root, "battlePanel/endBattlePanelLost/resultBG/resultText", Language::BattleFailed());
        // Both result panels are filled and stretched, though a battle ends in just one of them,
        // so a single pass measures both.
        for (const char* panel : {"battlePanel/endBattlePanel", "battlePanel/endBattlePanelLost"}) {
            SetText(root, std::string(panel) + "/moneyWon", "+99999");
            At(root, panel)->transform()->SetLocalScale(Vector3(1.0f, kPanelHeight, 1.0f));
        }
        // One side gets the word for an eliminated army and the other a five-figure number, the
        // two kinds of content these labels have to hold.
        SetText(root, "battlePanel/lifes/alliesLifeText", Language::GetEliminatedLanguage());
        SetText(root, "battlePanel/lifes/enemiesLifeText", "99999");
    }
};
using CanvasLayoutTest = CanvasLayout;

TEST_F(CanvasLayoutTest, EveryTextFitsItsBoxInEveryLanguageOnWideAndPhoneScreens) {
    GameObject* root = LoadOverlay();
    ASSERT_NE(root, nullptr);
    // Collected once, hidden texts included: the loops below change what the texts say, not which
    // objects exist.
    std::vector<Text*> texts;
    for (const char* part : {"battlePanel", "LoadingPanel"})
        for (Text* text : At(root, part)->GetComponentsInChildren<Text>(true)) texts.push_back(text);
    // Without a lower limit, an empty collection would let the loops pass with nothing measured.
    ASSERT_GE(texts.size(), 12u);
    for (const ScreenSize& screen : kScreens) {
        // The size is set before the boxes are read, because their screen rectangles and scale are
        // asked for afresh in each pass.
        Screen::SetSize(screen.width, screen.height);
        for (const LanguageTable& table : LanguageTable::All()) {
            Fill(root, table.language);
            for (const Text* text : texts) {
                SCOPED_TRACE(std::string(screen.name) + " " + std::string(table.name) + " " +
                             text->gameObject()->name() + " \"" + text->text() + "\"");
                const RectTransform* box = RectTransform::Of(text->gameObject());
                const Rect onScreen = box->screenRect();
                // Font size times the vertical screen scale, rounded to whole pixels for the
                // atlas: size 30 at a scale of 1.5 is measured as 45 pixels.
                const float pixelSize = static_cast<float>(text->fontSize()) * box->screenScale().y;
                const Vector2 size = FontAtlas::Shared().TextSize(
                    text->text(), static_cast<int>(std::lround(pixelSize)), nullptr, text->fontStyle());
                EXPECT_LE(size.x, onScreen.width);
                // The height has a tenth of slack while the width has none: in a box 40 pixels
                // high, a text may measure up to 44.
                EXPECT_LE(size.y, onScreen.height * 1.1f);
                // Inside the screen as well, the phone's wider sides included.
                EXPECT_GE(onScreen.x, 0.0f);
                EXPECT_LE(onScreen.x + onScreen.width, static_cast<float>(screen.width));
            }
        }
    }
}

// The headquarters' texts: the main menu, the menus it opens (the mission cards too) and the progress screen with the longest
// figures it writes, in every language on both screens; the main menu's and the progress screen's
// shown texts inside the screen as well.
TEST_F(CanvasLayoutTest, EveryHeadquartersTextFitsItsBoxInEveryLanguageOnWideAndPhoneScreens) {
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    // Up to 600 frames for the headquarters to reach its main menu. The instance is tested first,
    // as there may be none while the scene starts; the assertion after the loop catches a manager
    // that never appeared.
    for (int i = 0; i < 600 && !(MenuGui::instance() && MenuGui::_menuGUIType() == menuGUIType::mainMenu &&
                                 !MenuGui::menuBusy());
         ++i)
        world.Step();
    ASSERT_NE(MenuGui::instance(), nullptr);
    GameObject* menus = GameObject::Find("MenuCanvas");
    GameObject* overlay = GameObject::Find("Canvas");
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(PersistenData::gameData.has_value());
    PersistenData::gameData->Kills = 99999;
    PersistenData::gameData->offlGamesPlayed = 99999;
    // One less than the games played, so the figures stay possible and as long as they can be.
    PersistenData::gameData->offlGamesWon = 99998;
    PersistenData::gameData->onlGamesPlayed = 99999;
    PersistenData::gameData->onlGamesWon = 99998;
    PersistenData::gameData->SP = 9999999;
    // SP was written straight into its field, so the event that announces a change of money is
    // raised by hand.
    EventManager::InvokByMethodName("MoneyUpdated");
    MenuGui* gui = MenuGui::instance();
    // A custom level with a long name and the longest details in the sandbox list.
    Ondata wave;
    // Fifteen enemies in each of twenty waves, 300 in all, to make the level's details long.
    wave.enemyAnimals.assign(15, Animal{3, 3});
    // Stored before the sandbox menu is opened, which is then expected to list exactly this one
    // level.
    ASSERT_TRUE(PersistenData::SaveLevelFile(SandboxLevelData("Brawlwood Champion", 0, "Grand Finale Arena", "12/31/2027",
                                                              PlacerStateType::island, -1, std::vector<Ondata>(20, wave))));
    gui->OpenSBMenu();
    for (int i = 0; i < 300 && (MenuGui::menuBusy() || MenuGui::_menuGUIType() != menuGUIType::sandboxMenu); ++i) world.Step();
    ASSERT_EQ(gui->sandbox()->entries().size(), 1u);
    SandboxLevel* level = gui->sandbox()->entries()[0].get();
    // Army editing open with a row, its statistics and the remove box shown, the weight gauge full.
    PersistenData::AddAnimalData(0, 1);
    gui->OpenEditArmyMenu();
    for (int i = 0; i < 300 && (MenuGui::menuBusy() || MenuGui::_menuGUIType() != menuGUIType::editArmyMenu); ++i) world.Step();
    ArmyEditingScreen* army = gui->armyEditing();
    ASSERT_FALSE(army->rows().empty());
    AnimalScrollViewItem* row = army->rows().front().get();
    row->pressButton();
    army->removeBox->gameObject()->SetActive(true);
    for (int i = 0; i < 30; ++i) world.Step();
    army->removeBox->SetAnchoredPosition(Vector2(0.0f, 80.0f));
    WeightMeter* meter = menus->GetComponentInChildren<WeightMeter>(true);
    ASSERT_NE(meter, nullptr);
    // A row of the experiments list, with the longest species name and a two-figure count.
    ExperimentsScreen* experiments = gui->experiments();
    ASSERT_NE(experiments, nullptr);
    // Made from the screen's own row template under its list, so a row can be measured without
    // opening the experiments menu.
    FusionItem* fusionRow = Instantiate(experiments->fusionScrollViewItem.get(), experiments->fusionScrollView->transform());
    ASSERT_NE(fusionRow, nullptr);
    // The longest animal name of the language, as a row, the statistics and the remove box show it.
    const auto longestAnimal = [](const Text* label) {
        std::pair<int, int> longest{0, 0};
        float widest = 0.0f;
        for (int body = 0; body < 35; ++body)
            for (int head = 0; head < 35; ++head) {
                const float width = FontAtlas::Shared()
                                        .TextSize(CTools::GetNewName(static_cast<animalName>(body), static_cast<animalName>(head)),
                                                  label->fontSize(), nullptr, label->fontStyle())
                                        .x;
                if (width > widest) widest = width, longest = {body, head};
            }
        return longest;
    };
    // Writes the longest contents for the current language. The row, the statistics panel and the
    // remove text each search for their own longest name, as their labels may differ in size and
    // style.
    const auto fillArmyEditing = [&] {
        const auto [body, head] = longestAnimal(row->nameText.get());
        row->Setup(CTools::GetAnimalBody(body), CTools::GetAnimalHead(head), 99, 0);
        const auto [sBody, sHead] = longestAnimal(gui->statisticsPanel->name.get());
        gui->ShowStatistics(CTools::GetAnimalBody(sBody), CTools::GetAnimalHead(sHead), OprationAnimalState::placeAnimal);
        const auto [rBody, rHead] = longestAnimal(army->removeText.get());
        army->removeText->SetText(Language::GetRemoveFromArmyString(
            CTools::GetNewName(static_cast<animalName>(rBody), static_cast<animalName>(rHead))));
        // Starts empty, so the first species with a measurable name replaces it.
        std::string longestRow;
        for (int species = 0; species < 35; ++species) {
            const std::string text = Language::GetAnimalName(static_cast<animalName>(species)) + " [99]";
            const Text* label = fusionRow->text();
            if (FontAtlas::Shared().TextSize(text, label->fontSize(), nullptr, label->fontStyle()).x >
                FontAtlas::Shared().TextSize(longestRow, label->fontSize(), nullptr, label->fontStyle()).x)
                longestRow = text;
        }
        fusionRow->text()->SetText(longestRow);
        // The refresh comes first because it writes the gauge's real figures; run after the lines
        // below it would replace the long values.
        meter->RefreshWeight();
        meter->text->SetText("9999/500kg");
        meter->lifeText->gameObject()->SetActive(true);
        meter->lifeText->SetText(Language::ArmyHealthLabel() + ": 99999");
    };
    // GetAnimalName answers in the current language, so the language is switched to gather the
    // names of each one. The last table's language is left set, and the measuring loop sets its
    // own again.
    for (const LanguageTable& table : LanguageTable::All())
        for (int body = 0; body < 35; ++body) {
            Language::currentlanguage(table.language);
            FontAtlas::Shared().AddGlyphs(Language::GetAnimalName(static_cast<animalName>(body)));
        }
    gui->OpenProgressesMenu();
    for (int i = 0; i < 30; ++i) world.Step();
    std::vector<LevelStarter*> missionCards = menus->GetComponentsInChildren<LevelStarter>(true);
    // A SandboxLevel is a LevelStarter too and would be counted among the campaign's cards, so the
    // stored level is taken out before the count.
    std::erase_if(missionCards, [](LevelStarter* s) { return dynamic_cast<SandboxLevel*>(s) != nullptr; });
    ASSERT_EQ(missionCards.size(), 32u) << "the campaign's 31 days and the random mission";
    std::vector<Text*> texts = menus->GetComponentsInChildren<Text>(true);
    for (Text* text : At(overlay, "ProgressMenu")->GetComponentsInChildren<Text>(true)) texts.push_back(text);
    ASSERT_GE(texts.size(), 20u);
    for (const ScreenSize& screen : kScreens) {
        Screen::SetSize(screen.width, screen.height);
        for (const LanguageTable& table : LanguageTable::All()) {
            Language::currentlanguage(table.language);
            for (GameObject* root : {menus, overlay})
                for (Translator* translator : root->GetComponentsInChildren<Translator>(true)) translator->DoTranslate();
            // The calls from here on compose texts from values and the current language. They
            // follow the translators, so that composed texts are the ones left standing when the
            // measuring starts.
            ProgressMenu::ShowProgressMenuUI();
            fillArmyEditing();
            // Every mission card as it would show, shown or still locked.
            for (LevelStarter* mission : missionCards) mission->ShowTexts();
            // The entry is given its own data again, which changes nothing but makes it write its
            // texts anew in the language just set.
            level->SetLevelData(level->levelData);
            for (const Text* text : texts) {
                SCOPED_TRACE(std::string(screen.name) + " " + std::string(table.name) + " " +
                             text->gameObject()->name() + " \"" + text->text() + "\"");
                const RectTransform* box = RectTransform::Of(text->gameObject());
                const Rect onScreen = box->screenRect();
                const float pixelSize = static_cast<float>(text->fontSize()) * box->screenScale().y;
                const Vector2 size = FontAtlas::Shared().TextSize(
                    text->text(), static_cast<int>(std::lround(pixelSize)), nullptr, text->fontStyle());
                EXPECT_LE(size.x, onScreen.width);
                EXPECT_LE(size.y, onScreen.height * 1.1f);
                // Hidden texts are measured against their box only. The screen's edges are checked
                // just for what is showing, since a closed menu may be parked outside the screen.
                if (!text->gameObject()->activeInHierarchy()) continue;
                EXPECT_GE(onScreen.x, 0.0f);
                EXPECT_LE(onScreen.x + onScreen.width, static_cast<float>(screen.width));
                EXPECT_GE(onScreen.y, 0.0f);
                EXPECT_LE(onScreen.y + onScreen.height, static_cast<float>(screen.height));
            }
        }
    }
}

// ---------------------------------------------------------------- drawn for real

struct Rgb {
    int r, g, b;
};

// Adds an offscreen OpenGL window to the layout fixture, together with ways to photograph a frame
// and look up single pixels. Without such a window the tests fail at their first assertion.
class CanvasPicture : public CanvasLayout {
protected:
    void TearDown() override {
        // The GUI backend goes before the window, because OpenGL resources can be released only
        // while their context exists. Find may give null when a test ended before there was a GUI
        // system.
        if (GuiSystem* system = GuiSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
    }
    // False when no window can be made, and then nothing else is set up. The order counts: the GUI
    // backend draws with OpenGL and needs the window's context to be there first.
    bool Open(int width, int height) {
        window_ = Window::Open({.width = width, .height = height, .vsync = false, .offscreen = true});
        if (!window_) return false;
        // Takes the size really obtained, which may differ from the one asked for, so the layout
        // and the pixels read back agree.
        Screen::SetSize(window_->drawableWidth(), window_->drawableHeight());
        GuiSystem::Instance().SetBackend(ImGuiGuiBackend::Create());
        ImGuiUiRenderer::Install();
        return true;
    }
    void DrawVictoryAndLoading(const ScreenSize& screen);
    // A 16:9 window drawing the 3D scene too, the headquarters loaded up to its main menu, in English
    // with every species name ready; null when either fails.
    MenuGui* OpenHeadquartersInEnglish() {
        OpenDrawnHeadquarters();
        // A failed ASSERT leaves only the helper it stands in. This function returns a pointer and
        // cannot use ASSERT itself, so it asks for the failure and passes it on as null.
        if (HasFatalFailure()) return nullptr;
        Language::currentlanguage(LanguageType::english);
        for (int body = 0; body < 35; ++body) FontAtlas::Shared().AddGlyphs(Language::GetAnimalName(static_cast<animalName>(body)));
        return MenuGui::instance();
    }

    // Idle means that the manager exists, the wanted menu is the current one and no transition is
    // running. The instance is tested first, so this may be called while the scene is still
    // starting.
    static bool IdleIn(menuGUIType type) {
        return MenuGui::instance() && MenuGui::_menuGUIType() == type && !MenuGui::menuBusy();
    }
    // The headquarters drawn with OpenGL at 16:9, in its main menu.
    void OpenDrawnHeadquarters() {
        ASSERT_TRUE(Open(1280, 720)) << "no OpenGL 3.3 context offscreen";
        // Installed after the window is open, as it needs the context, and before the scene is
        // loaded, so that the headquarters is drawn from its first frame.
        RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
        ASSERT_TRUE(SceneManager::LoadScene("menu"));
        // Waits for the deployed animals as well as for the menu, so that the garage is populated
        // when a picture is taken.
        const auto ready = [] { return IdleIn(menuGUIType::mainMenu) && !CTools::deployedAnimals.empty(); };
        for (int i = 0; i < 900 && !ready(); ++i) world.Step();
        ASSERT_NE(MenuGui::instance(), nullptr);
    }
    // A few frames (the glyphs of a new text arrive with the next atlas build), then the last one.
    std::vector<uint8_t> Shot(const std::string& name) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 3; ++i) {
            window_->BeginFrame();
            world.Step();
            // Read between the step, which draws, and Present: after a buffer swap the contents of
            // the back buffer can no longer be relied on. Each round overwrites the last, so the
            // third frame is the one returned.
            rgba = window_->ReadPixels();
            window_->Present();
        }
        const char* folder = std::getenv("BW_CANVAS_SHOTS");
        const std::string path = Paths::Combine(folder ? folder : world.dataDir(), name + ".png");
        // Only an expectation: when the file cannot be written, the colour checks on the returned
        // pixels still run.
        EXPECT_TRUE(WritePng(path, window_->drawableWidth(), window_->drawableHeight(), rgba)) << path;
        return rgba;
    }
    Rgb Pixel(const std::vector<uint8_t>& rgba, float x, float y) const {
        // Screen y counts from the bottom, the picture's rows from the top.
        const int w = window_->drawableWidth();
        const int h = window_->drawableHeight();
        // Four bytes per pixel, rows counted from the top. In a picture of 1280 x 720 the point
        // (20, 700) lies in row 19, so its red byte is at (19 * 1280 + 20) * 4 = 97360. There is
        // no range check: x and y must lie inside the picture.
        const size_t i =
            (static_cast<size_t>(h - 1 - static_cast<int>(y)) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    // Owned here and released in TearDown after the GUI backend that draws into it.
    std::unique_ptr<Window> window_;
};
using CanvasPictureTest = CanvasPicture;

// Draws both panels in two languages on one overlay. The passes share their objects, so each sets
// the visibility it needs: the loading half switches the battle panel off, and the next victory
// half has to switch it on again. The assertions return from this function, which works because it
// is void.
void CanvasPicture::DrawVictoryAndLoading(const ScreenSize& screen) {
    {
        ASSERT_TRUE(Open(screen.width, screen.height)) << "no OpenGL 3.3 context offscreen";
        GameObject* root = LoadOverlay();
        ASSERT_NE(root, nullptr);
        for (const LanguageType language : {LanguageType::english, LanguageType::russian}) {
            const std::string tag =
                std::string(screen.name) + "_" + (language == LanguageType::english ? "english" : "russian");
            SCOPED_TRACE(tag);
            Fill(root, language);

            // The victory: the HUD and the panel over a clear fade.
            At(root, "fadeScreen")->GetComponent<Image>()->SetColor(Color::clear);
            At(root, "LoadingPanel")->SetActive(false);
            At(root, "battlePanel")->SetActive(true);
            At(root, "battlePanel/lifes")->SetActive(true);
            RectTransform::Of(At(root, "battlePanel/lifes"))->SetAnchoredPosition(Vector2(0.0f, -20.0f));
            At(root, "battlePanel/endBattlePanel")->SetActive(true);
            // After the bars' own refresh on being shown (no units here), a battle's numbers.
            const auto* bars = At(root, "battlePanel/lifes")->GetComponent<ArmyLifeUI>();
            bars->alliesLife->SetFillAmount(0.63f);
            bars->enemiesLife->SetFillAmount(0.0f);
            // Ordinary figures in place of the longest ones Fill has just written, so this has to
            // come after it.
            SetText(root, "battlePanel/endBattlePanel/moneyWon", "+80");
            SetText(root, "battlePanel/lifes/alliesLifeText", "1260");
            const std::vector<uint8_t> victory = Shot("canvas_victory_" + tag);

            const Rect ribbon = RectTransform::Of(At(root, "battlePanel/endBattlePanel/resultBG"))->screenRect();
            // Six pixels in from the left end at half height, where the ribbon is expected to show
            // its plain colour and no lettering. Gold is told by strong red, fair green and little
            // blue.
            const Rgb edge = Pixel(victory, ribbon.x + 6.0f, ribbon.center().y);
            EXPECT_GT(edge.r, 200) << "the gold ribbon";
            EXPECT_GT(edge.g, 130);
            EXPECT_LT(edge.b, 80);
            const Rect button = RectTransform::Of(At(root, "battlePanel/endBattlePanel/ButtonReturn"))->screenRect();
            const Rgb face = Pixel(victory, button.x + 8.0f, button.center().y);
            // A margin between the channels rather than fixed values, so the check is about the
            // hue and leaves room for shading.
            EXPECT_GT(face.g, face.r + 40) << "the green return button";

            // The loading: the panel over a black fade.
            At(root, "battlePanel")->SetActive(false);
            At(root, "fadeScreen")->GetComponent<Image>()->SetColor(Color::black);
            At(root, "LoadingPanel")->SetActive(true);
            const std::vector<uint8_t> loading = Shot("canvas_loading_" + tag);
            const Rect panel = RectTransform::Of(At(root, "LoadingPanel"))->screenRect();
            int lit = 0;
            // Every second pixel in both directions, a quarter of the panel. A sample counts as
            // lit when its channels add up to more than 300 of 765.
            for (float y = panel.y; y < panel.y + panel.height; y += 2.0f)
                for (float x = panel.x; x < panel.x + panel.width; x += 2.0f) {
                    const Rgb c = Pixel(loading, x, y);
                    if (c.r + c.g + c.b > 300) ++lit;
                }
            EXPECT_GT(lit, 150) << "the spinner and the text";
            // Twenty pixels in from the top left corner, as y counts upwards, and well away from
            // the panel.
            const Rgb corner = Pixel(loading, 20.0f, static_cast<float>(screen.height) - 20.0f);
            EXPECT_LT(corner.r + corner.g + corner.b, 10) << "black elsewhere";
        }
    }
    // A character missing from the atlas is reported in the log, so one look at the end covers the
    // texts of all the pictures taken.
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

TEST_F(CanvasPictureTest, TheStartScreenShowsTheTitleAndTheStartControl) {
    ASSERT_TRUE(Open(1280, 720)) << "no OpenGL 3.3 context offscreen";
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartScreenScene));
    world.Step();
    const std::vector<uint8_t> picture = Shot("start_screen");
    const Rect start = RectTransform::Of(GameObject::Find("StartButton"))->screenRect();
    // Eight pixels above the lower edge, on the middle line, where the rim is; the second sample
    // is taken at the exact centre.
    const Rgb rim = Pixel(picture, start.center().x, start.y + 8.0f);
    EXPECT_GT(rim.r, 200) << "the gold start control";
    EXPECT_LT(rim.b, 120);
    const Rgb icon = Pixel(picture, start.center().x, start.center().y);
    EXPECT_LT(icon.r, 60) << "the dark play mark in its middle";
}

// Army editing as the player sees it over the garage: the list, the statistics of the first row and
// the weight gauge, in English and in Chinese.
TEST_F(CanvasPictureTest, ArmyEditingDrawsTheListAndTheStatisticsInEnglishAndChinese) {
    ASSERT_TRUE(Open(1280, 720)) << "no OpenGL 3.3 context offscreen";
    RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
    ASSERT_TRUE(SceneManager::LoadScene("menu"));
    const auto ready = [] { return IdleIn(menuGUIType::mainMenu) && !CTools::deployedAnimals.empty(); };
    for (int i = 0; i < 900 && !ready(); ++i) world.Step();
    ASSERT_NE(MenuGui::instance(), nullptr);
    // Two pure animals and two composites, so that both kinds of names appear. The list may hold
    // further animals already, which is why at least four rows are asked for below.
    for (const auto& [body, head] : {std::pair{2, 2}, std::pair{5, 9}, std::pair{12, 12}, std::pair{17, 3}})
        PersistenData::AddAnimalData(body, head);
    MenuGui* gui = MenuGui::instance();
    for (const LanguageType language : {LanguageType::english, LanguageType::chinese}) {
        Language::currentlanguage(language);
        // Names follow the current language, so their glyphs are added after each switch and
        // before the menu shows them.
        for (int body = 0; body < 35; ++body) FontAtlas::Shared().AddGlyphs(Language::GetAnimalName(static_cast<animalName>(body)));
        gui->OpenEditArmyMenu();
        for (int i = 0; i < 300 && (MenuGui::menuBusy() || MenuGui::_menuGUIType() != menuGUIType::editArmyMenu); ++i) world.Step();
        ArmyEditingScreen* army = gui->armyEditing();
        ASSERT_GE(army->rows().size(), 4u);
        // The second row is pressed, which leaves the first, sampled for its white face below,
        // untouched.
        army->rows()[1]->pressButton();
        for (int i = 0; i < 40; ++i) world.Step();
        const std::string tag = language == LanguageType::english ? "en" : "zh";
        const std::vector<uint8_t> picture = Shot("headquarters_army_editing_" + tag);
        const Rect panel = RectTransform::Of(gui->statistics->gameObject())->screenRect();
        const Rgb ink = Pixel(picture, panel.x + 6.0f, panel.center().y);
        EXPECT_LT(ink.r + ink.g + ink.b, 180) << "the dark statistics panel is in";
        const Rect row = RectTransform::Of(army->rows()[0]->gameObject())->screenRect();
        // Sixty pixels in from the right end, a part of the row expected to be plain.
        const Rgb face = Pixel(picture, row.xMax() - 60.0f, row.center().y);
        EXPECT_GT(face.r + face.g + face.b, 600) << "a white row";
        // Back to the main menu and idle, so that the next language opens army editing anew and
        // writes its texts again.
        gui->CheckArmyAndOpenMainMenu();
        for (int i = 0; i < 300 && !(MenuGui::_menuGUIType() == menuGUIType::mainMenu && !MenuGui::menuBusy()); ++i) world.Step();
    }
    // The scene's backend holds OpenGL objects, so it is dropped here, while TearDown has yet to
    // close the window with its context.
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// Pixels of the picture near the colour (each component within `within` of 0-255).
int CountNear(const std::vector<uint8_t>& rgba, Rgb colour, int within) {
    int count = 0;
    // Steps from pixel to pixel, four bytes at a time, and ignores alpha. The bytes are widened to
    // int before the subtraction, so a difference may be negative without wrapping.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (std::abs(rgba[i] - colour.r) <= within && std::abs(rgba[i + 1] - colour.g) <= within &&
            std::abs(rgba[i + 2] - colour.b) <= within)
            ++count;
    return count;
}

// An order as the player sees it: the delivery box open round the new animal, the statistics panel
// asking whether to keep it.
TEST_F(CanvasPictureTest, TheDeliveryBoxDrawsOpenRoundTheNewAnimalWithTheQuestion) {
    MenuGui* gui = OpenHeadquartersInEnglish();
    ASSERT_NE(gui, nullptr) << "no OpenGL 3.3 context offscreen, or no headquarters";
    // The money is set before the order, so the purchase does not depend on what a new save starts
    // with.
    PersistenData::gameData->SP = 120;
    gui->OpenConfiurmBuyAnimal();
    for (int i = 0; i < 30; ++i) world.Step();
    gui->ConfirmBuyRandomAnimal();
    // Both signs are needed: the order waits for an answer and the panel that asks is open. The 40
    // frames that follow let movements finish before the picture.
    for (int i = 0; i < 900 && !(Menus()._sellKeepState == SellKeepState::waiting && gui->statisticsOpen); ++i) world.Step();
    for (int i = 0; i < 40; ++i) world.Step();
    const std::vector<uint8_t> picture = Shot("delivery");
    // A tolerance of 45 accepts red from 138 to 228, green from 87 to 177 and blue from 31 to 121.
    // The count has a wide margin, as it is about the box being there and not about its exact
    // shape.
    EXPECT_GT(CountNear(picture, Rgb{183, 132, 76}, 45), 3000) << "the cardboard of the open box";
    const Rect panel = RectTransform::Of(gui->statistics->gameObject())->screenRect();
    const Rgb ink = Pixel(picture, panel.x + 6.0f, panel.center().y);
    EXPECT_LT(ink.r + ink.g + ink.b, 180) << "the statistics panel asks";
    // Answering closes the order and leads back to the main menu, so the test does not end in the
    // middle of a transaction.
    gui->StatisticMenuKeep();
    for (int i = 0; i < 300 && !(MenuGui::_menuGUIType() == menuGUIType::mainMenu && !MenuGui::menuBusy()); ++i) world.Step();
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// The singleplayer menu over the garage twelve days into the campaign: the random mission on the
// left, the reached days' cards beside it, the rest still hidden, in English and in Chinese.
TEST_F(CanvasPictureTest, TheSingleplayerMenuDrawsTheReachedDaysAndTheRandomMission) {
    // The helper's own assertions end only the helper; this wrapper ends the test as well when one
    // of them fails.
    ASSERT_NO_FATAL_FAILURE(OpenDrawnHeadquarters());
    ASSERT_TRUE(PersistenData::gameData.has_value());
    // Written before the menu is opened, which is then expected to show twelve cards.
    PersistenData::gameData->CampaignProgresses(12);
    MenuGui* gui = MenuGui::instance();
    GameObject* content = GameObject::Find("MenuRoot")->transform()->Find("Singleplayer/Scroll/Viewport/Content")->gameObject();
    for (const LanguageType language : {LanguageType::english, LanguageType::chinese}) {
        Language::currentlanguage(language);
        gui->OpenSPMenu();
        for (int i = 0; i < 300 && !IdleIn(menuGUIType::singleplayerMenu); ++i) world.Step();
        ASSERT_TRUE(IdleIn(menuGUIType::singleplayerMenu));
        const std::string tag = language == LanguageType::english ? "en" : "zh";
        const std::vector<uint8_t> picture = Shot("headquarters_singleplayer_" + tag);
        int shown = 0;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            GameObject* card = content->transform()->GetChild(i)->gameObject();
            // Cards of days not reached exist but are inactive, so they are passed over and do not
            // enter the count.
            if (!card->activeSelf()) continue;
            ++shown;
            const Rect face = RectTransform::Of(card)->screenRect();
            EXPECT_GE(face.x, 0.0f) << card->name();
            EXPECT_LE(face.xMax(), 1280.0f) << card->name();
            const Rgb edge = Pixel(picture, face.x + 6.0f, face.center().y);
            EXPECT_GT(edge.g, edge.r + 40) << "the green card of " << card->name();
        }
        EXPECT_EQ(shown, 12) << "the days reached, no more";
        // The random mission sits beside the scroll list and not in its content, so it is not
        // among the twelve cards counted.
        const Rect random = RectTransform::Of(gui->transform()->Find("Singleplayer/randomMission")->gameObject())->screenRect();
        const Rgb blue = Pixel(picture, random.x + 6.0f, random.center().y);
        EXPECT_GT(blue.b, blue.r + 40) << "the blue random mission";
        gui->OpenMainMenu();
        for (int i = 0; i < 300 && !IdleIn(menuGUIType::mainMenu); ++i) world.Step();
    }
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// The Mix Machine ready to mix: an animal on each input pad, the output shut, the fusion button up.
TEST_F(CanvasPictureTest, TheMixMachineDrawsWithAnAnimalOnEachPadAndTheFusionButton) {
    MenuGui* gui = OpenHeadquartersInEnglish();
    ASSERT_NE(gui, nullptr) << "no OpenGL 3.3 context offscreen, or no headquarters";
    gui->OpenExperimentsMenu();
    ExperimentsScreen* screen = gui->experiments();
    // Gives the screen 120 frames to settle, from opening or from the previous pick, and then
    // presses the species' row. Without a matching row nothing is pressed, and the stage check
    // below reports it.
    const auto pick = [&](animalName species) {
        for (int i = 0; i < 120; ++i) world.Step();
        for (const Ref<FusionItem>& row : screen->rows())
            if (row && row->IsSpecies(species)) row->pressButton();
    };
    pick(animalName::crow);
    pick(animalName::seagull);
    for (int i = 0; i < 120; ++i) world.Step();
    // Reaching the output stage shows that both picks were taken before the picture is judged.
    ASSERT_EQ(screen->stage, AnimalBuyMixStateType::mixMachineOutput);
    const std::vector<uint8_t> picture = Shot("mix_machine");
    // With a tolerance of 50, red may run from 14 to 114, green from 90 to 190 and blue from 192
    // up to the full 255.
    EXPECT_GT(CountNear(picture, Rgb{64, 140, 242}, 50), 1500) << "the blue input pads";
    const Rect button = RectTransform::Of(screen->fusion->gameObject())->screenRect();
    const Rgb face = Pixel(picture, button.x + 10.0f, button.center().y);
    EXPECT_GT(face.g, face.r + 40) << "the green fusion button";
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// The sandbox menu with three stored levels, the second one selected: its entry lit, play and
// delete on, the list's scroll bar under it.
TEST_F(CanvasPictureTest, TheSandboxMenuDrawsTheStoredLevelsWithTheSelectedOneLit) {
    ASSERT_NO_FATAL_FAILURE(OpenDrawnHeadquarters());
    Ondata wave;
    wave.enemyAnimals = {Animal{3, 3}, Animal{7, 12}};
    // The levels are stored before the menu opens, as the menu is expected to list three entries.
    for (const char* name : {"Desert Duel", "Twin Towers", "Rock Party"})
        ASSERT_TRUE(PersistenData::SaveLevelFile(
            SandboxLevelData("Coach", 0, name, "01/03/2027", PlacerStateType::desert, -1, std::vector<Ondata>(3, wave))));
    MenuGui* gui = MenuGui::instance();
    Language::currentlanguage(LanguageType::english);
    gui->OpenSBMenu();
    for (int i = 0; i < 300 && !IdleIn(menuGUIType::sandboxMenu); ++i) world.Step();
    SandboxScreen* menu = gui->sandbox();
    ASSERT_EQ(menu->entries().size(), 3u);
    // The entry is remembered by pointer and not by name, so the check below does not depend on
    // the order in which the levels are listed.
    SandboxLevel* picked = menu->entries()[1].get();
    picked->PressButton();
    for (int i = 0; i < 10; ++i) world.Step();
    const std::vector<uint8_t> picture = Shot("headquarters_sandbox_en");
    for (const Ref<SandboxLevel>& entry : menu->entries()) {
        const Rect face = RectTransform::Of(entry->gameObject())->screenRect();
        const Rgb edge = Pixel(picture, face.x + 5.0f, face.center().y);
        // Red well above blue holds for lit and unlit entries alike; green tells them apart, above
        // 150 when lit and below 120 otherwise.
        EXPECT_GT(edge.r, edge.b + 40) << entry->levelData.levelName;
        if (entry.get() == picked) EXPECT_GT(edge.g, 150) << "the selected entry is lit";
        else EXPECT_LT(edge.g, 120) << "a brown entry";
    }
    const Rect play = RectTransform::Of(menu->play->gameObject())->screenRect();
    const Rgb green = Pixel(picture, play.x + 8.0f, play.center().y);
    EXPECT_GT(green.g, green.r + 40) << "play is on";
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// The level editor over the sandbox menu: a named level, the first wave's slots partly filled with
// pure and mixed animals, the slot editor open on a mixed one.
TEST_F(CanvasPictureTest, TheLevelEditorDrawsTheWaveSlotsAndTheSlotEditor) {
    ASSERT_NO_FATAL_FAILURE(OpenDrawnHeadquarters());
    MenuGui* gui = MenuGui::instance();
    Language::currentlanguage(LanguageType::english);
    gui->OpenSBMenu();
    for (int i = 0; i < 300 && !IdleIn(menuGUIType::sandboxMenu); ++i) world.Step();
    SandboxScreen* menu = gui->sandbox();
    // Runs the button's handler directly, with no pointer involved; the editor is the one the
    // sandbox screen holds.
    menu->add->onClick.Invoke();
    CustomLevelMaker* editor = menu->editor.get();
    ASSERT_NE(editor, nullptr);
    editor->inputField->SetText("Forest Fight");
    editor->mapDropdown->SetValue(static_cast<int>(PlacerStateType::forrest));
    editor->formationDropdown->SetValue(2);
    // Each pick is slot, head species, body species: {2, 4, 15} puts head 4 on body 15 into slot
    // 2. Slots 2 and 6 get composites and the others pure animals, which makes the six used slots
    // expected below.
    const int picks[][3] = {{0, 27, 27}, {1, 27, 27}, {2, 4, 15}, {5, 9, 9}, {6, 16, 2}, {7, 21, 21}};
    for (const auto& pick : picks) {
        // The slot is clicked first because the two choosers set the animal of the slot being
        // edited.
        editor->slots[static_cast<size_t>(pick[0])].button->onClick.Invoke();
        // Options run one ahead of the species ids, 36 options for 35 species, so species 27 is
        // option 28.
        editor->headDropdown->SetValue(pick[1] + 1);
        editor->bodyDropdown->SetValue(pick[2] + 1);
    }
    for (int i = 0; i < 60; ++i) world.Step();
    const std::vector<uint8_t> picture = Shot("level_editor_en");
    EXPECT_EQ(editor->usedSlots(), 6);
    // Slot 10 is in none of the picks, so it stands for an empty one; slot 0 was the first to be
    // filled.
    const Rect empty = RectTransform::Of(editor->slots[10].button->gameObject())->screenRect();
    const Rgb white = Pixel(picture, empty.x + 6.0f, empty.center().y);
    EXPECT_GT(white.r, 200) << "an empty slot is white";
    const Rect filled = RectTransform::Of(editor->slots[0].button->gameObject())->screenRect();
    const Rgb dark = Pixel(picture, filled.x + 4.0f, filled.center().y);
    EXPECT_LT(dark.r, 60) << "a filled slot is dark";
    EXPECT_TRUE(editor->slotEditorOpen());
    // Both species lists, 36 options long, open within the screen.
    for (const Ref<Dropdown>& chooser : {editor->headDropdown, editor->bodyDropdown}) {
        chooser->Show();
        ASSERT_NE(chooser->list(), nullptr);
        // Taken for its frames as much as for the file, since the list is laid out while the world
        // steps. Both choosers use the same name, so the second picture replaces the first.
        Shot("level_editor_species_list");
        const Rect list = RectTransform::Of(chooser->list())->screenRect();
        EXPECT_GE(list.y, 0.0f) << chooser->name();
        EXPECT_LE(list.yMax(), static_cast<float>(window_->drawableHeight())) << chooser->name();
        // Closed again, so that the two lists are never open together.
        chooser->Hide();
    }
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// The progress screen over the main menu after a few battles, in English and in Chinese.
TEST_F(CanvasPictureTest, TheProgressScreenDrawsTheStatistics) {
    ASSERT_NO_FATAL_FAILURE(OpenDrawnHeadquarters());
    ASSERT_TRUE(PersistenData::gameData.has_value());
    PersistenData::gameData->CampaignProgresses(7);
    MenuGui* gui = MenuGui::instance();
    for (const LanguageType language : {LanguageType::english, LanguageType::chinese}) {
        Language::currentlanguage(language);
        gui->OpenProgressesMenu();
        for (int i = 0; i < 60; ++i) world.Step();
        GameObject* progress = GameObject::Find("Canvas")->transform()->Find("ProgressMenu")->gameObject();
        ASSERT_TRUE(progress->activeInHierarchy());
        const std::string tag = language == LanguageType::english ? "en" : "zh";
        const std::vector<uint8_t> picture = Shot("headquarters_progress_" + tag);
        int lit = 0;
        const Rect panel = RectTransform::Of(progress)->screenRect();
        for (float y = panel.y; y < panel.y + panel.height; y += 2.0f)
            for (float x = panel.x; x < panel.x + panel.width; x += 2.0f) {
                // The panel may reach beyond the screen, while Pixel must be given points inside
                // the picture. The limits are the last column and row of 1280 x 720.
                const Rgb c = Pixel(picture, std::clamp(x, 0.0f, 1279.0f), std::clamp(y, 0.0f, 719.0f));
                // A sum above 600 of 765 is close to white, which singles out the lettering. Each
                // sample stands for four pixels, so the 200 asked for below are about 800 lit
                // pixels.
                if (c.r + c.g + c.b > 600) ++lit;
            }
        EXPECT_GT(lit, 200) << "the statistics' texts";
        // Closed and given 60 frames, so that the second language opens the screen from the start.
        gui->CloseProgressesMenu();
        for (int i = 0; i < 60; ++i) world.Step();
    }
    RenderSystem::Instance().SetBackend(nullptr);
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "no glyph"));
}

// One test for each screen size, so that each gets a window of its own and TearDown runs between
// them.
TEST_F(CanvasPictureTest, TheVictoryAndLoadingPanelsDrawInEnglishAndRussianAt16By9) {
    DrawVictoryAndLoading(kScreens[0]);
}
TEST_F(CanvasPictureTest, TheVictoryAndLoadingPanelsDrawInEnglishAndRussianOnAPhone) {
    DrawVictoryAndLoading(kScreens[1]);
}

}  // namespace
}  // namespace bw
