#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace Mvc {
class Facade;
}

// `bikeloft --note-log FILE`: one JSON line per notification sent on the
// facade, {"frame": N, "name": "...", "body": "..." or null}, in send order.
// Appended and flushed line by line, so a run that ends badly keeps what came
// before.
class NoteLog {
public:
    NoteLog(Mvc::Facade& aFacade, const std::filesystem::path& aFile);
    ~NoteLog();
    NoteLog(const NoteLog&) = delete;
    NoteLog& operator=(const NoteLog&) = delete;

    bool IsOpen() const { return _out.is_open() && _out.good(); }

private:
    // The facade may be gone first; it is looked up again by its key.
    std::string _facadeKey;
    std::ofstream _out;
    int _listener = 0;
};
