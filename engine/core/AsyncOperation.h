// Progress of a scene that loads in the background. Progress stops at 0.9 while activation is held.
#pragma once

#include <memory>

namespace bw {

struct AsyncOperationState {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<AsyncOperationState> s) : state_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(state_); }
    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool isDone() const { return state_ && state_->isDone; }
    bool allowSceneActivation() const { return state_ && state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowSceneActivation = allow;
    }

private:
    std::shared_ptr<AsyncOperationState> state_;
};

}  // namespace bw
