// `--simulate-host`: a pretend host for trying the rewards on a desktop. A reward request shows a
// full-screen card that says plainly it is no advert, counts down a few seconds of real time, then
// makes the callback the real host would. Every other method answers without doing anything.
#pragma once

#include "engine/core/Component.h"
#include "game/publisher/PhoneHost.h"

#include <memory>
#include <string>

namespace bw {

class Texture2D;

class SimulatedHost final : public PhoneHost {
public:
    static constexpr float kCountdown = 3.0f;
    bool Call(std::string_view method, const std::vector<std::string>& args) override;
    // The callback a reward video's award code leads to; empty for an unknown code.
    static std::string RewardMethod(std::string_view code);
};

// The card: drawn over everything, the game held still, the callback made at the end.
class SimulatedAdvertCard : public Component {
public:
    static constexpr const char* kObjectName = "SimulatedAdvertCard";
    static constexpr const char* kTitle = "Simulated host: a pretend reward video, not an advert";
    std::string object, method;
    float left = SimulatedHost::kCountdown;
    // The text the card shows now.
    std::string Caption() const;
    // What the callback at the end will grant, and how long until it comes.
    std::string RewardText() const;
    std::string Countdown() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;

private:
    std::shared_ptr<Texture2D> back_, card_, track_, bar_;
};

}  // namespace bw
