#pragma once
#include <nlohmann/json_fwd.hpp>

namespace zel {

// A key/value record, as JSON encodes it: seat entries, game records, replies. Declared
// only here: a file that reads or builds records includes <nlohmann/json.hpp> itself.
using Record = nlohmann::json;

}  // namespace zel
