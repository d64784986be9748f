// Owners of COM apartments, interfaces and values.
#pragma once

#include "Platform/Win32/UniqueResource.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <propidl.h>
#include <wrl/client.h>

#include <atomic>
#include <tuple>

using Microsoft::WRL::ComPtr;

namespace closers
{
// clang-format off
inline void CoTaskMem(void* memory) { CoTaskMemFree(memory); }
inline void Bstr(BSTR text) { SysFreeString(text); }
// clang-format on
} // namespace closers

template <typename T>
using UniqueCoTaskMem = UniqueResource<T*, closers::CoTaskMem>;
using UniqueBstr = UniqueResource<BSTR, closers::Bstr>;

// Keeps the constructing thread in a single-threaded apartment, and balances only an entry that succeeded.
// Declare it before the interface pointers that depend on it, so that they are released first.
class ComApartment
{
public:
    ComApartment() : m_result{CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)} {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    ~ComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }

    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

struct PropVariant : PROPVARIANT
{
    PropVariant() : PROPVARIANT{} {}
    PropVariant(const PropVariant&) = delete;
    PropVariant& operator=(const PropVariant&) = delete;
    ~PropVariant() { PropVariantClear(this); }
};

// IUnknown for an object of our own that implements the given interfaces and is a member of something else:
// references are counted, but the last release frees nothing.
template <typename... Interfaces>
class EmbeddedComObject : public Interfaces...
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        *object = id == __uuidof(IUnknown) ? static_cast<First*>(this) : nullptr;
        ((id == __uuidof(Interfaces) && (*object = static_cast<Interfaces*>(this))), ...);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

protected:
    virtual ~EmbeddedComObject() = default;

private:
    std::atomic<ULONG> m_references{0};
};

// The same for an object that its last release frees. Make it with MakeComObject.
template <typename... Interfaces>
class ComObject : public EmbeddedComObject<Interfaces...>
{
public:
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = EmbeddedComObject<Interfaces...>::Release();
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~ComObject() override = default;
};

template <typename Object, typename... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments)
{
    return ComPtr<Object>{new Object(std::forward<Arguments>(arguments)...)};
}

// For the body of a COM method, which no exception may leave.
template <typename Body>
HRESULT CallWithoutThrowing(Body body) noexcept
{
    try
    {
        body();
        return S_OK;
    }
    catch (...)
    {
        return E_FAIL;
    }
}
