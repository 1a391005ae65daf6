// The keyboard layouts the recorder's tests place character keys with, answering as VkKeyScanA.
#pragma once

namespace recorder_test {

// The US layout (pc105).
int UsScan(char ch);
// The Japanese jp106 layout, as Wine's keyboard driver reports it.
int Jp106Scan(char ch);

}  // namespace recorder_test
