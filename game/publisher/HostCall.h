// Calls on the host that never let a failure reach the game. The advertising calls ignore a failure;
// the advert manager's and the reward manager's calls log the method that the host lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw::HostCall {

// Failure ignored.
bool Silent(std::string_view method, const std::vector<std::string>& args = {});
// Failure logged as "接口：" method "(" arguments ")" "没有实现".
bool Logged(std::string_view method, const std::vector<std::string>& args = {});
// Failure logged as "接口：" method "没有实现。" (the element advert's style).
bool LoggedBare(std::string_view method);

// The failure messages of the two logged styles.
std::string MissingMessage(std::string_view method, const std::vector<std::string>& args);
std::string MissingMessageBare(std::string_view method);

}  // namespace bw::HostCall
