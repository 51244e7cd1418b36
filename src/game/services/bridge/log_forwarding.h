#pragma once

namespace Nimbra::GameAnalytics {

class Builder;

// For the rest of the process, sends the kinds of log line that `config` asks for as error events, on the thread that
// logged them.
void StartLogForwarding(const Builder& config);

}  // namespace Nimbra::GameAnalytics
