// The pause panel drawn for real: an offscreen window, the OpenGL renderer with a small scene
// behind the menu, and the UI through the overlay's ImGui back end. Pictures go to test-artifacts.
#include "engine/gui/GuiSystem.h"
#include "engine/gui/imgui/FontAtlas.h"
#include "engine/gui/imgui/ImGuiGuiBackend.h"
#include "engine/gui/imgui/ImGuiUiRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/shell/QualityManager.h"
#include "tests/engine/render/gl/GlTestScene.h"
#include "tests/game/shell/PauseMenuFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace bw {
namespace {

class PausePanelPicture : public test::PauseMenuScene {
protected:
    void Open(int width, int height, bool withScene = true) {
        window_ = Window::Open({.width = width, .height = height, .vsync = false, .offscreen = true});
        ASSERT_NE(window_, nullptr) << "no OpenGL 3.3 context offscreen";
        RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
        auto gui = ImGuiGuiBackend::Create();
        ASSERT_NE(gui, nullptr);
        GuiSystem::Instance().SetBackend(std::move(gui));
        ImGuiUiRenderer::Install();
        if (withScene) test::BuildTestScene();
    }
    // The back ends go before the window that holds their context.
    void Close() {
        if (GuiSystem* system = GuiSystem::Find()) system->SetBackend(nullptr);
        if (auto* system = RenderSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
    }
    void TearDown() override { Close(); }
    test::Picture Frame(int frames = 2) {
        test::Picture picture;
        for (int i = 0; i < frames; ++i) {
            window_->BeginFrame();
            world.Step();
            picture = {window_->drawableWidth(), window_->drawableHeight(), window_->ReadPixels()};
            window_->Present();
        }
        return picture;
    }
    void Save(const test::Picture& picture, const std::string& file) {
        const std::string path = test::ArtifactPath(file);
        ASSERT_TRUE(WritePng(path, picture.width, picture.height, picture.rgba));
        std::printf("picture written to %s\n", path.c_str());
    }
    // Every caption of the panel fits inside its own rectangle.
    void ExpectCaptionsFit(const char* language) {
        for (Text* text : panel->GetComponentsInChildren<Text>(true)) {
            const Vector2 size =
                FontAtlas::Shared().TextSize(text->text(), text->fontSize(), text->font().get(), text->fontStyle());
            const Rect room = RectTransform::Of(text->gameObject())->rect();
            EXPECT_LE(size.x, room.width)
                << language << ": \"" << text->text() << "\" in " << text->gameObject()->name();
            EXPECT_LE(size.y, room.height) << language << ": \"" << text->text() << "\"";
        }
    }
    // The mean brightness of the picture's edge strip, well outside the menu's window.
    static double EdgeLuminance(const test::Picture& p) {
        double sum = 0.0;
        int n = 0;
        for (int row = 0; row < p.height; row += 3) {
            for (int x = 0; x < p.width / 20; ++x, ++n) sum += p.At(x, row).grayscale();
        }
        return sum / n;
    }

    std::unique_ptr<Window> window_;
};
using PausePanelPictureTest = PausePanelPicture;

TEST_F(PausePanelPictureTest, ThePanelDrawsOverTheDimmedGameInEveryLanguageAndOnAPhone) {
    Open(1280, 720);
    QualityManager::SetQuality(1);  // the software renderer is slow at the top level
    const test::Picture game = Frame();
    CTools::setPauseLCLState(true);

    struct Shot {
        LanguageType language;
        const char* name;
    };
    const Shot shots[] = {{LanguageType::english, "en"}, {LanguageType::italian, "it"},  {LanguageType::spanish, "es"},
                          {LanguageType::chinese, "zh"}, {LanguageType::japanese, "ja"}, {LanguageType::russian, "ru"}};
    // As the game does at start-up: every text it will draw goes into the atlas at once.
    std::string everyText;
    for (const Shot& shot : shots) {
        Language::currentlanguage(shot.language);
        for (const Text* text : panel->GetComponentsInChildren<Text>(true)) everyText += text->text();
    }
    FontAtlas::Shared().AddGlyphs(everyText);
    for (const Shot& shot : shots) {
        Language::currentlanguage(shot.language);
        ExpectCaptionsFit(shot.name);
        if (shot.language != LanguageType::chinese && shot.language != LanguageType::russian) continue;
        const test::Picture picture = Frame(1);
        EXPECT_LT(EdgeLuminance(picture), EdgeLuminance(game) * 0.6) << shot.name << ": the game behind is dimmed";
        // The window's own colour fills the space between the two columns' texts.
        const Color middle = picture.At(picture.width / 2 + 6, picture.height / 2 - 236);
        EXPECT_NEAR(middle.r, 0.11f, 0.03f) << shot.name;
        Save(picture, std::string("pause_") + shot.name + ".png");
    }
    EXPECT_FALSE(world.log().Contains(LogLevel::Warning, "glyph"));

    // A wide phone screen, with the list of languages open.
    Close();
    Open(1560, 720, false);
    Frame(1);  // laid out for the new screen before the list opens under the drop-down
    languageList()->Show();
    const test::Picture phone = Frame(1);
    ExpectCaptionsFit("ru");
    Save(phone, "pause_ru_phone.png");
}

TEST_F(PausePanelPictureTest, TheThreeQualityLevelsChangeWhatTheOpenGLRendererDoes) {
    Open(640, 360);
    auto& renderer = dynamic_cast<GlRenderBackend&>(RenderSystem::Instance().backend());
    struct Level {
        int msaa;
        bool shadows, bloom, ambientOcclusion, antialiasing;
    };
    const Level levels[] = {
        {0, false, false, false, false}, {2, true, true, false, false}, {4, true, true, true, true}};
    std::vector<test::Picture> pictures;
    for (int index = 0; index < 3; ++index) {
        QualityManager::SetQuality(index);
        pictures.push_back(Frame(1));
        const GlFrameStats& stats = renderer.lastFrameStats();
        const Level& want = levels[index];
        EXPECT_EQ(stats.msaaSamples, want.msaa) << index;
        EXPECT_EQ(stats.shadowMapSize > 0, want.shadows) << index;
        EXPECT_EQ(stats.Ran(PostEffect::Bloom), want.bloom) << index;
        EXPECT_EQ(stats.Ran(PostEffect::AmbientOcclusion), want.ambientOcclusion) << index;
        EXPECT_EQ(stats.Ran(PostEffect::Antialiasing), want.antialiasing) << index;
        Save(pictures.back(), "quality_" + std::to_string(index) + ".png");
    }
    EXPECT_GT(pictures[0].PixelsDiffering(pictures[1], 8), 1000) << "shadows and bloom show";
    EXPECT_GT(pictures[1].PixelsDiffering(pictures[2], 8), 1000) << "ambient occlusion shows";
}

}  // namespace
}  // namespace bw
