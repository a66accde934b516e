#include "content/battlefields/Battlefields.h"

namespace bw::battlefields {

void Register() {}

}  // namespace bw::battlefields
