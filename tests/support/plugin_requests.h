#pragma once

// Makes every request of every facade that the plug-in answers, so that each of its messages reaches the code that
// reads it. The callbacks do nothing.
void AskThePluginEverything();
