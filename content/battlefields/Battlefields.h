// The sixteen battle maps, one scene per PlacerStateType, each registered under the map's name.
#pragma once

namespace bw::battlefields {

void Register();

}  // namespace bw::battlefields
