// A node of an XML tree. It owns its children, and a copy is deep.
#pragma once

#include "framework/core/FixedString.h"
#include "framework/core/ValueTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zvXML
{

class ZARVO_API CXMLElement
{
public:
    using Name = ZCFixedString<63>;
    using AttribValue = ZCFixedString<127>;
    using Attribute = ZCFixedStringPair<Name::kCapacity, AttribValue::kCapacity>;
    using Children = std::vector<std::unique_ptr<CXMLElement>>;

    explicit CXMLElement(const char* name = "", const char* text = "");
    CXMLElement(const CXMLElement& other);
    CXMLElement& operator=(const CXMLElement& other);
    virtual ~CXMLElement();

    const Name& GetName() const;
    bool IsNamed(const char* name) const;

    const std::string& GetText() const;
    void SetText(std::string_view text);
    void AppendText(std::string_view text);

    // Whether the text came from a CDATA section.
    bool IsCData() const;
    void SetCData(bool isCData);

    const Children& GetChildren() const;
    CXMLElement& AddChild(const char* name, const char* text = "");
    CXMLElement& AddChild(const CXMLElement& child);

    // The first child of that name, or null; its text, or an empty one.
    const CXMLElement* FindChild(const char* name) const;
    std::string GetChildText(const char* name) const;
    std::vector<const CXMLElement*> FindChildren(const char* name) const;

    const std::vector<Attribute>& GetAttribVec() const;

    // Null, or an empty text, when there is no such attribute.
    const char* FindAttrib(std::string_view name) const;
    std::string_view GetAttribText(std::string_view name) const;

    // False, with the value untouched, when the attribute is missing or is not of that type.
    // A bool is "true", "false", "1" or "0".
    bool GetAttrib(const std::string& name, long& value) const;
    bool GetAttrib(const std::string& name, double& value) const;
    bool GetAttrib(const std::string& name, bool& value) const;
    bool GetAttrib(const std::string& name, std::string& value) const;
    bool GetAttrib(const std::string& name, ZCFourCC& value) const;

    // Replaces the attribute's value, or adds the attribute at the end.
    void SetAttrib(const char* name, const std::string& value);
    void SetAttrib(const char* name, double value);

private:
    uint32_t m_reserved1 = 0;
    Name m_name;
    std::string m_text;
    bool m_isCData = false;
    Children m_children;
    uint32_t m_reserved2 = 0;
    std::vector<Attribute> m_attributes;
};

// Deep equality, byte for byte; the order of attributes and of children counts. Neither may be null.
ZARVO_API bool IsSameElement(const CXMLElement* a, const CXMLElement* b);

} // namespace zvXML
