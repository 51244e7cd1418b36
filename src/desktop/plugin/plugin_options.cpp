/*
 * Ties the options and their injections to their names in the JSON file. Reading fills a fresh
 * record and hands it over whole, so a file refused halfway leaves all the options at their
 * defaults.
 */
#include "desktop/plugin/plugin_options.h"

#include "desktop/plugin/plugin_files.h"
#include "engine/assets/fields.h"

namespace Plugin {

void Options::Injection::Describe(Fields& fields) {
  fields("message", message);
  fields("payload", payload);
  fields("afterSeconds", afterSeconds);
  fields("fromThread", fromThread);
}

void Options::Describe(Fields& fields) {
  fields("remoteConfig", remoteConfig);
  fields("purchase", purchase);
  fields("adProvider", adProvider);
  fields("missing", missing);
  fields("throwing", throwing);
  fields("answers", answers);
  fields("delaySeconds", delaySeconds);
  fields("inject", inject);
}

Options Options::Read(const std::string& path) { return ReadRecord<Options>(path); }

}  // namespace Plugin
