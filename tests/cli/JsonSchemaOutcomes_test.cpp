// The schemas of the computation's JSON name every outcome the command line
// can write, so that a new outcome cannot leave them behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/ResultFormat.h"
#include "compute/Outcome.h"

namespace zarn {
namespace {

std::string SchemaText(const char* name) {
  std::ifstream in(std::string(ZARN_SOURCE_DIR) + "/docs/schemas/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(JsonSchemaOutcomes, EveryOutcomeNameIsInTheComputationSchemas) {
  for (const char* schema : {"calc.schema.json", "batch-calc-line.schema.json"}) {
    const std::string text = SchemaText(schema);
    ASSERT_FALSE(text.empty()) << schema;
    for (int k = 0; k < kOutcomeCount; ++k) {
      const std::string quoted = "\"" + std::string(OutcomeName(static_cast<Outcome>(k))) + "\"";
      EXPECT_NE(text.find(quoted), std::string::npos) << schema << " lacks the outcome " << quoted;
    }
  }
  EXPECT_NE(SchemaText("batch-calc-line.schema.json").find(std::string("\"") + kBadInputOutcome + "\""),
            std::string::npos);
}

}  // namespace
}  // namespace zarn
