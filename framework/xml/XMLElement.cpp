/*
 * Implements a tree of XML elements in which each element owns its children and keeps its
 * attributes in the order they were added. Finders return pointers or views into the tree, so
 * these last no longer than the element or text they refer to. The typed attribute getters parse
 * the stored text on each call and leave the caller's variable alone on failure, so a default set
 * beforehand survives.
 */
#include "framework/xml/XMLElement.h"

#include "Platform/Common/Text.h"
#include "framework/core/Numbers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zvXML
{
namespace
{

// Only these four spellings count; "TRUE" or a padded "1" gives no value.
std::optional<bool> ParseBool(std::string_view text)
{
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

template <typename T>
bool Store(std::optional<T> parsed, T& value)
{
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

} // namespace

CXMLElement::CXMLElement(const char* name, const char* text) : m_name(name), m_text(OrEmpty(text)) {}

// Children are held by unique pointers, so they are copied one by one. AddChild calls this
// constructor again for each child, which copies the whole subtree.
CXMLElement::CXMLElement(const CXMLElement& other)
    : m_reserved1(other.m_reserved1), m_name(other.m_name), m_text(other.m_text), m_isCData(other.m_isCData),
      m_reserved2(other.m_reserved2), m_attributes(other.m_attributes)
{
    for (const auto& child : other.m_children)
        AddChild(*child);
}

CXMLElement& CXMLElement::operator=(const CXMLElement& other)
{
    // The other element may be one of this one's descendants.
    CXMLElement copy{other};
    m_reserved1 = copy.m_reserved1;
    m_name = copy.m_name;
    m_text = std::move(copy.m_text);
    m_isCData = copy.m_isCData;
    // This destroys the old children, perhaps with the other element among them, so from here on
    // only the copy may be read.
    m_children = std::move(copy.m_children);
    m_reserved2 = copy.m_reserved2;
    m_attributes = std::move(copy.m_attributes);
    return *this;
}

CXMLElement::~CXMLElement() = default;

const CXMLElement::Name& CXMLElement::GetName() const
{
    return m_name;
}

bool CXMLElement::IsNamed(const char* name) const
{
    return m_name.compare(name) == 0;
}

const std::string& CXMLElement::GetText() const
{
    return m_text;
}

void CXMLElement::SetText(std::string_view text)
{
    m_text = text;
}

void CXMLElement::AppendText(std::string_view text)
{
    m_text += text;
}

bool CXMLElement::IsCData() const
{
    return m_isCData;
}

void CXMLElement::SetCData(bool isCData)
{
    m_isCData = isCData;
}

const CXMLElement::Children& CXMLElement::GetChildren() const
{
    return m_children;
}

// The returned reference survives the adding of siblings, because growth moves the pointers and
// not the elements.
CXMLElement& CXMLElement::AddChild(const char* name, const char* text)
{
    return *m_children.emplace_back(std::make_unique<CXMLElement>(name, text));
}

// The copy is complete before the list grows, so the child may be this element itself or one of
// its descendants.
CXMLElement& CXMLElement::AddChild(const CXMLElement& child)
{
    return *m_children.emplace_back(std::make_unique<CXMLElement>(child));
}

// Looks at direct children only and returns the first match.
const CXMLElement* CXMLElement::FindChild(const char* name) const
{
    for (const auto& child : m_children)
        if (child->IsNamed(name))
            return child.get();
    return nullptr;
}

std::vector<const CXMLElement*> CXMLElement::FindChildren(const char* name) const
{
    std::vector<const CXMLElement*> found;
    for (const auto& child : m_children)
        if (child->IsNamed(name))
            found.push_back(child.get());
    return found;
}

// A missing child and an empty one give the same result; use FindChild to tell them apart.
std::string CXMLElement::GetChildText(const char* name) const
{
    const CXMLElement* child = FindChild(name);
    return child ? child->m_text : std::string();
}

const std::vector<CXMLElement::Attribute>& CXMLElement::GetAttribVec() const
{
    return m_attributes;
}

// Null means that the attribute is absent, which differs from one that is present but empty.
// GetAttribText drops that difference.
const char* CXMLElement::FindAttrib(std::string_view name) const
{
    for (const Attribute& attribute : m_attributes)
        if (name == attribute.first.c_str())
            return attribute.second.c_str();
    return nullptr;
}

std::string_view CXMLElement::GetAttribText(std::string_view name) const
{
    return OrEmpty(FindAttrib(name));
}

bool CXMLElement::GetAttrib(const std::string& name, long& value) const
{
    return Store(ParseWholeNumber(GetAttribText(name)), value);
}

bool CXMLElement::GetAttrib(const std::string& name, double& value) const
{
    return Store(ParseNumber(GetAttribText(name)), value);
}

bool CXMLElement::GetAttrib(const std::string& name, bool& value) const
{
    return Store(ParseBool(GetAttribText(name)), value);
}

bool CXMLElement::GetAttrib(const std::string& name, std::string& value) const
{
    const char* text = FindAttrib(name);
    // Unlike the parsing overloads, this one succeeds for an empty attribute, since any text is
    // valid.
    if (text)
        value = text;
    return text != nullptr;
}

bool CXMLElement::GetAttrib(const std::string& name, ZCFourCC& value) const
{
    char code[5] = {};
    const std::string_view text = GetAttribText(name);
    // The code must be exactly four characters, which leaves the fifth element of the array for
    // the terminator.
    if (text.size() != sizeof code - 1)
        return false;
    CopyText(code, text);
    value = ZCFourCC{code};
    return true;
}

void CXMLElement::SetAttrib(const char* name, const std::string& value)
{
    const Attribute attribute{name, value.c_str()};
    // An existing attribute is replaced where it stands, so setting it again does not change the
    // order that IsSameElement compares.
    const auto existing = std::ranges::find(m_attributes, attribute.first, &Attribute::first);
    if (existing != m_attributes.end())
        *existing = attribute;
    else
        m_attributes.push_back(attribute);
}

void CXMLElement::SetAttrib(const char* name, double value)
{
    SetAttrib(name, FormatNumber(value));
}

// Compares whole subtrees, and order counts: the same attributes or children in another sequence
// make the elements differ. Neither pointer may be null. The reserved fields take no part.
bool IsSameElement(const CXMLElement* a, const CXMLElement* b)
{
    const auto isSameChild = [](const auto& left, const auto& right) { return IsSameElement(left.get(), right.get()); };
    return a->GetName() == b->GetName() && a->GetText() == b->GetText() && a->IsCData() == b->IsCData() &&
           a->GetAttribVec() == b->GetAttribVec() &&
           std::ranges::equal(a->GetChildren(), b->GetChildren(), isSameChild);
}

} // namespace zvXML
