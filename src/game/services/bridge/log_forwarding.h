#pragma once

namespace Nimbra::GameAnalytics {

class Builder;

// For the rest of the process, sends the kinds of log line that `config` asks for as error events, on the thread that
// logged them. What leaves shows no secret member of a message, and "<home>" for the folder of the home.
void StartLogForwarding(const Builder& config);

}  // namespace Nimbra::GameAnalytics
