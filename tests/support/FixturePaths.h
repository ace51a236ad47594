#pragma once

#include <string>

namespace tvo::test {

// Files committed under tests/fixtures and the sample data folder.
inline std::string fixturePath(const std::string& name) { return std::string(TVO_FIXTURES_DIR) + "/" + name; }
inline std::string dataPath(const std::string& name) { return std::string(TVO_DATA_DIR) + "/" + name; }

} // namespace tvo::test
