/*
 * Checks text against a list of forbidden words that is built on first use. Both checks go through
 * Ready, which finds or creates the manager object for the current World, loads the word text and
 * splits it into the list. Flags on the manager let later calls skip the finished steps.
 */
#include "game/publisher/BadWordTest.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>

namespace bw {

namespace {
struct ManagerSlot {
    Ref<BadWordTest> manager;
};
constexpr std::array<std::string_view, 3> kSeparators = {"、", ",", "\n"};
// The words a player's text may not hold.
constexpr std::string_view kWords = "赌博、色情、毒品,诈骗\n代练、外挂";
}  // namespace

std::string_view BadWordTest::BadWordText() { return kWords; }

// The separators differ in length ("、" takes three bytes in UTF-8), so the scan jumps by the width
// of the one it met. Empty pieces are dropped: "ab,,c" gives "ab" and "c".
std::vector<std::string> BadWordTest::Split(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0, i = 0;
    auto take = [&](size_t end) {
        if (end > start) words.emplace_back(text.substr(start, end - start));
    };
    while (i < text.size()) {
        size_t width = 0;
        for (std::string_view sep : kSeparators)
            if (text.substr(i, sep.size()) == sep) width = sep.size();
        if (width == 0) {
            ++i;
            continue;
        }
        take(i);
        i += width;
        start = i;
    }
    // The last word has no separator after it, so it is taken here.
    take(text.size());
    return words;
}

BadWordTest& BadWordTest::Ready() {
    ManagerSlot& slot = World::Current().State<ManagerSlot>();
    if (!slot.manager) {
        Debug::Log("敏感词检测器不存在，创建敏感词检测器");
        GameObject* object = GameObject::Create(kObjectName);
        // The manager outlives scene changes, so the list need not be rebuilt for each scene.
        SceneManager::DontDestroyOnLoad(object);
        slot.manager = object->AddComponent<BadWordTest>();
    } else {
        Debug::Log("敏感词检测器已创建");
    }
    BadWordTest& manager = *slot.manager;
    if (!manager.textLoaded) {
        Debug::Log("没有加载屏蔽词文件");
        manager.badWordText = std::string(BadWordText());
        manager.textLoaded = true;
        Debug::Log("屏蔽词文件加载成功");
    } else {
        Debug::Log("已加载屏蔽词文件");
    }
    // This step must follow the loading of the text, since the list is split from badWordText.
    if (!manager.listBuilt) {
        Debug::Log("没有加载屏蔽词列表");
        manager.BadWordList = Split(manager.badWordText);
        manager.listBuilt = true;
        Debug::Log("屏蔽词列表加载成功");
    } else {
        Debug::Log("已加载屏蔽词列表");
    }
    return manager;
}

bool BadWordTest::HaveBadWord(std::string_view text) {
    const BadWordTest& manager = Ready();
    // An empty word would be found in every text, so it is passed over. The search matches a word
    // anywhere inside the text.
    return std::any_of(manager.BadWordList.begin(), manager.BadWordList.end(),
                       [&](const std::string& word) { return !word.empty() && text.find(word) != std::string_view::npos; });
}

// Here the whole text must equal a listed word: a longer text that merely contains one passes this
// check but is caught by HaveBadWord.
bool BadWordTest::IsBadWord(std::string_view text) {
    const BadWordTest& manager = Ready();
    return std::find(manager.BadWordList.begin(), manager.BadWordList.end(), text) != manager.BadWordList.end();
}

}  // namespace bw
