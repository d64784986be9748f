// Empty product keys in the real registry. Link effect_process.
#pragma once

// Another process cannot see a ScratchRegistry, so a test with the stand-in effect declares one of these first.
//
// It sets the product's keys aside, under "SOFTWARE\Zarvo Audio (set aside by a test)", and puts them back when it
// goes. After a crash they stay there until the next one goes. One at a time. Throws when it cannot make the copy.
class CleanProductKeys
{
public:
    CleanProductKeys();
    CleanProductKeys(const CleanProductKeys&) = delete;
    CleanProductKeys& operator=(const CleanProductKeys&) = delete;
    ~CleanProductKeys();
};
