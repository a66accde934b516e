// The publisher layer's test tools as content: the test panel's resource ("QXTestCanvas") and a scene
// that places every tool, for a developer to try them (`brawlwood --publisher-tools`).
#pragma once

namespace bw::publisher {

inline constexpr const char* kTestToolsScene = "PublisherTools";
void RegisterTestTools();

}  // namespace bw::publisher
