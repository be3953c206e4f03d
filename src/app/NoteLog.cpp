/*
 * Logs what the facade sends through one send listener, added only if the file opened and taken
 * back by the destructor.
 */
#include "src/app/NoteLog.h"

#include "platform/engine/Time.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

#include <nlohmann/json.hpp>

NoteLog::NoteLog(Mvc::Facade& aFacade, const std::filesystem::path& aFile)
    : _facadeKey(aFacade.GetMultitonKey()), _out(aFile, std::ios::out | std::ios::trunc)
{
    if (!_out.is_open()) {
        return;
    }
    _listener = aFacade.AddSendListener([this](const Mvc::Notification& aNote) {
        const Mvc::Body& body = aNote.GetBody();
        const nlohmann::json line = {
            {"frame", Engine::Time::GetFrameCount()},
            {"name", aNote.GetName()},
            {"body", body.IsNone() ? nlohmann::json(nullptr) : nlohmann::json(body.ToString())}};
        // The replace handler writes invalid UTF-8 as U+FFFD; the default one would throw out of
        // the listener.
        _out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        _out.flush();
    });
}

NoteLog::~NoteLog()
{
    // Zero means that no listener was added, so there is nothing to take back.
    if (Mvc::Facade* facade = _listener != 0 ? Mvc::Facade::RetrieveCore(_facadeKey) : nullptr) {
        facade->RemoveSendListener(_listener);
    }
}
