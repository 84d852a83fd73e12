// The source side of COM events, for an object that has one event interface.
#pragma once

#include <olectl.h>

#include <map>
#include <span>
#include <vector>

#include "win32/base/com.h"

namespace vantrel::win32 {

// Derive from ComObject<..., ConnectionPointContainer, ConnectionPoint> and say which events they are.
struct ConnectionPoint : IConnectionPoint {
    using Interface = IConnectionPoint;

    virtual IID EventsId() const = 0;

    STDMETHODIMP GetConnectionInterface(IID* iid) override {
        return Guarded([&] { Out(iid) = EventsId(); });
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override {
        return QueryInterface(IID_PPV_ARGS(container));
    }
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
        return Guarded([&] {
            ComPtr<IDispatch> events;
            if (FAILED(
                    Out(sink).QueryInterface(EventsId(), reinterpret_cast<void**>(events.GetAddressOf())))) {
                return CONNECT_E_CANNOTCONNECT;
            }
            m_sinks.emplace(Out(cookie) = ++m_lastCookie, events);
            return S_OK;
        });
    }
    STDMETHODIMP Unadvise(DWORD cookie) override {
        return m_sinks.erase(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

protected:
    // The arguments come last first, as IDispatch has them.
    void Fire(DISPID event, std::span<Variant> arguments) const {
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        for (const auto& [cookie, sink] : std::map(m_sinks)) {
            sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                         nullptr);
        }
    }

private:
    std::map<DWORD, ComPtr<IDispatch>> m_sinks;
    DWORD m_lastCookie = 0;
};

struct ConnectionPointContainer : IConnectionPointContainer {
    using Interface = IConnectionPointContainer;

    virtual IID EventsId() const = 0;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        return Guarded([&] {
            Out(point) = nullptr;
            return iid == EventsId() ? QueryInterface(IID_PPV_ARGS(point)) : CONNECT_E_NOCONNECTION;
        });
    }
};

}  // namespace vantrel::win32
