// A save shows itself as a loading; the scene flow above provides the indicator.
#pragma once

#include <string_view>

namespace bw {

class LoadingIndicator {
public:
    static constexpr std::string_view kServiceName = "loading indicator";
    virtual ~LoadingIndicator() = default;
    virtual bool IsLoading() = 0;
    virtual void StartLoading() = 0;
    virtual void LoadingFinish() = 0;
};

}  // namespace bw
