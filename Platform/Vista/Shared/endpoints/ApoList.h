// The audio processing objects that are known for one effect slot and registered with COM.
#pragma once

#include "Platform/Vista/Shared/endpoints/EffectSlots.h"

#include <string>
#include <vector>

class CMyAPO
{
public:
    CMyAPO() = default;
    explicit CMyAPO(const std::string& clsidText) { Resolve(clsidText); }

    // Becomes the entry of that class. True when the class is registered, for this process or for the audio engine.
    bool Resolve(const std::string& clsidText);
    bool HasDllPath() const { return !dllPath.empty(); }

    // The name, else the DLL's file name, else the CLSID.
    std::string GetFileName() const;
    std::string GetShortName() const;

    // "Type A", "Type B", "PSS", "Dock A", "Dock B" or empty.
    std::string GetVariantName() const;
    bool IsProductApo() const;

    std::string clsid; // as given, with its braces
    std::string dllPath;
    std::string name;
};

// Starts with the classes saved for the slot type, followed by the built-in ones. No failure is reported.
class CMyAPOList
{
public:
    explicit CMyAPOList(EAPOSlotType slotType);
    virtual ~CMyAPOList() = default;

    const std::vector<CMyAPO>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

    // Adds a class that is registered and not listed yet. With save, the list is written in any case.
    void Append(const std::string& clsid, bool save);

    // Appends the saved classes.
    void Read();
    void Write() const;

private:
    std::vector<CMyAPO> m_entries;
    EAPOSlotType m_slotType;
};
