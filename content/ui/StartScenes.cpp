#include "content/ui/StartScenes.h"

#include "content/publisher/PublisherContent.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/MobilePhoneUI.h"
#include "game/core/EventManager.h"
#include "game/shell/StartGame.h"
#include "game/shell/Translator.h"

namespace bw::ui {

namespace {

const Color kNight(0.05f, 0.08f, 0.16f, 1.0f);
const Color kGold(0.98f, 0.78f, 0.24f, 1.0f);

// Both scenes are live objects, not templates.
GameObject* ScreenCanvas() {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = GameObject::Create("StartCanvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
    canvas->SetMatchWidthOrHeight(1.0f);
    RectTransform::Of(root);
    AddImage(LiveElement("background", root->transform(), Placement::Fill()), kNight);
    return root;
}

void Title(Transform* root, float y) {
    GameObject* title =
        LiveElement("title", root, Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, y), Vector2(900.0f, 110.0f)));
    AddLabel(title, 76, kGold, TextAnchor::MiddleCenter, true);
    // A live component has already translated once on being added, before it knew its key.
    auto* translator = title->AddComponent<Translator>();
    translator->translationID = "brawlwoodclub";
    translator->DoTranslate();
}

// The publisher's front screen: the title and one start control (in phone mode the publisher's own,
// with its loading bar and the overlays that stay from then on).
void BuildStartScreen(Scene&) {
    GameObject* root = ScreenCanvas();
    if (MobilePhoneUI::phoneMode) {
        publisher::BuildFrontScreen();
        return;
    }
    Title(root->transform(), 90.0f);
    GameObject* start = LiveElement("StartButton", root->transform(),
                                    Placement::At(Vector2(0.5f, 0.5f), Vector2(0.0f, -90.0f), Vector2(132.0f, 132.0f)));
    Image* face = AddImage(start, kGold, DiscSprite(66));
    face->SetRaycastTarget(true);
    auto* button = start->AddComponent<Button>();
    button->SetTargetGraphic(face);
    button->onClick.AddListener([] { SceneManager::LoadSceneAsync(1); });
    AddImage(LiveElement("icon", start->transform(),
                         Placement::At(Vector2(0.5f, 0.5f), Vector2(6.0f, 0.0f), Vector2(64.0f, 64.0f))),
             kNight, PlaySprite(64));
    EventSystem::current()->SetSelectedGameObject(start);
}

// The start-up scene: a token drifts about while the headquarters loads. It starts under the title,
// where its drift (up to 100 to the right and 25 up or down) keeps it off the letters.
void BuildStartUp(Scene&) {
    GameObject* root = ScreenCanvas();
    Title(root->transform(), 0.0f);
    GameObject* token =
        LiveElement("token", root->transform(),
                    Placement::At(Vector2(0.5f, 0.5f), Vector2(-50.0f, -110.0f), Vector2(48.0f, 48.0f)));
    AddImage(token, kGold, DiscSprite(24));
    GameObject* loading = LiveElement("loading", root->transform(),
                                      Placement::At(Vector2(0.5f, 0.0f), Vector2(0.0f, 60.0f), Vector2(600.0f, 50.0f)));
    AddLabel(loading, 28, Color::white, TextAnchor::MiddleCenter, true);
    auto* translator = loading->AddComponent<Translator>();
    translator->translationID = "loading...";
    translator->DoTranslate();
    auto* startGame = GameObject::Create("StartGame")->AddComponent<StartGame>();
    startGame->movableObject = RectTransform::Of(token);
}

}  // namespace

void RegisterStartScenes() {
    SceneManager::RegisterScene(kStartScreenScene, BuildStartScreen, 0);
    SceneManager::RegisterScene(kStartUpScene, BuildStartUp, 1);
}

}  // namespace bw::ui
