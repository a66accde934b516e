// Buttons whose content or visibility the host decides: the privacy policy, the customer-service
// e-mail address, more games and account deletion. A host that never answers leaves them as they are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace bw {

class Button;
class Text;

class PolicyManager : public Component {
public:
    PolicyManager() = default;
    PolicyManager(const PolicyManager&) = default;
    static constexpr const char* kObjectName = "QX_PolicyManager";
    std::string TestValue = "1";
    void setPolicy(std::string_view value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class EmailManager : public Component {
public:
    EmailManager() = default;
    EmailManager(const EmailManager&) = default;
    static constexpr const char* kObjectName = "QX_EmailManager";
    std::string TestValue = "10000";
    std::string EmailNum;  // the address shown, "mailbox@domain"
    Ref<Text> label;
    void setEmail(std::string_view value);
    std::string Shown() const { return "客服邮箱：" + EmailNum; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class MoreGameManager : public Component {
public:
    MoreGameManager() = default;
    MoreGameManager(const MoreGameManager&) = default;
    static constexpr const char* kObjectName = "QX_MoreGameManager";
    std::string TestValue = "1";
    void setMoreGame(std::string_view value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class CleanPackageData : public Component {
public:
    static constexpr const char* kObjectName = "QX_LogOutButton";
    void Click();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bw
