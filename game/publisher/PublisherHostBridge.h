// The game's advert moments and host methods, sent on to the phone's host: the moments through the
// advert manager (a missing method is logged), the menus' calls through the advertising system
// (a failure is ignored).
#pragma once

#include "game/core/HostBridge.h"

namespace bw {

class PublisherHostBridge final : public HostBridge {
public:
    void FireAdvertTrigger(std::string_view trigger) override;
    void CallHostMethod(std::string_view method) override;
};

}  // namespace bw
