#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Render {
class Texture2D;
}

namespace Video {

// Plays a clip into a texture (RGBA32) that a raw image shows. The clip is a
// built-in resource ("Videos/Attract.webm", below the content folder or the
// generated resources) or, set in code, a local file; nothing else is opened.
// A worker thread decodes a few pictures ahead; the main thread shows the
// picture due at the player's game time. With fixed frame times (headless
// captures) it waits for that picture, so runs repeat picture for picture.
// Events are raised on the main thread, from the player's Update.
class VideoPlayer : public Engine::ComponentT<VideoPlayer> {
public:
    static void DescribeProperties(Engine::PropertyTable<VideoPlayer> aTable);

    VideoPlayer();
    // Copied by its property table (Instantiate).
    VideoPlayer(const VideoPlayer&) = delete;
    ~VideoPlayer() override;

    const std::string& GetClip() const { return _clip; }
    // A new clip stops the player.
    void SetClip(const std::string& aResourcePath);
    void SetClipFile(const std::filesystem::path& aFile);
    bool IsLooping() const { return _looping; }
    void SetLooping(bool aLooping) { _looping = aLooping; }

    // Opens the clip and decodes its first pictures; PrepareCompleted or
    // ErrorReceived follows in a later frame.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    // Prepares first when needed.
    void Play();
    // Ends decoding and drops the picture (GetTexture() is null afterwards).
    void Stop();
    bool IsPlaying() const { return _playing; }

    // Valid once prepared.
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    // Seconds; 0 when the clip does not say.
    double GetLength() const { return _length; }
    // The play position in seconds, counting on across loops.
    double GetTime() const { return _time; }
    // The picture shown; null until prepared and after Stop.
    std::shared_ptr<Render::Texture2D> GetTexture() const { return _texture; }

    Engine::Event<VideoPlayer&> PrepareCompleted;
    Engine::Event<VideoPlayer&, const std::string&> ErrorReceived;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Worker;

    std::optional<std::filesystem::path> ResolveClip(std::string& aError) const;
    void EndWorker();
    void ShowDuePicture();

    std::string _clip;
    std::filesystem::path _clipFile;
    bool _looping = false;

    std::unique_ptr<Worker> _worker;
    std::optional<std::string> _pendingError;
    bool _prepared = false;
    bool _playing = false;
    bool _playWhenPrepared = false;
    int _width = 0;
    int _height = 0;
    double _length = 0.0;
    double _time = 0.0;
    std::shared_ptr<Render::Texture2D> _texture;

protected:
    // A copy keeps a clip given as a file, besides its properties.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &VideoPlayer::_clipFile);
    }
};

} // namespace Video
