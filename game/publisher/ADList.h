// Which advert a button press asks for, by the pressed object's name: nine lists, one per category.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class ADType : int32_t {
    OV都弹广告按钮 = 0,  // both phone makers' adverts
    OPPO广告的按钮 = 1,
    VIVO广告的按钮 = 2,
    测试原生的按钮 = 3,  // test native advert
    测试插屏的按钮 = 4,  // test interstitial
    游戏操作的按钮 = 5,  // gameplay buttons
    激励广告的按钮 = 6,  // reward advert buttons
    不接广告的按钮 = 7,  // buttons without advert
    更新列表的按钮 = 8,  // buttons that refresh the listeners
};
inline constexpr int32_t kADTypeCount = 9;

enum class ADClass : int32_t {
    ShowTestNative = 0,
    ShowTestTable = 1,
    ShowADOnPlay = 2,
    ShowADOnAnyWhere = 3,
    ShowOPPO = 4,
    ShowVIVO = 5,
    ShowOV = 6,
};
// The host method a click-counting button calls for its class.
std::string_view ADClassMethod(ADClass adClass);

class BtnList {
public:
    std::string name;  // the category's name
    ADType m_adType = ADType::OV都弹广告按钮;
    std::vector<std::string> buttons;

    bool Contains(std::string_view button) const;
    void Add(std::string_view button);  // once
    void Remove(std::string_view button);
    ADType adType() const { return m_adType; }
};

class ADList {
public:
    std::array<BtnList, kADTypeCount> lists;
    bool logClicks = false, logHooks = false, logScenes = false;  // kept with the lists; nothing reads them

    // The World's "btnManager" lists: our scenes' buttons, sorted once on first use.
    static ADList& Load();
    BtnList& operator[](ADType type) { return lists[static_cast<size_t>(type)]; }
    const BtnList& operator[](ADType type) const { return lists[static_cast<size_t>(type)]; }
    bool In(ADType type, std::string_view button) const { return (*this)[type].Contains(button); }
};

}  // namespace bw
