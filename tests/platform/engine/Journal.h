/*
 * Collects short text entries from test components in one shared list, so that a test can compare
 * the order of engine callbacks with a single string. A probe's hooks append entries while the
 * engine runs, and the test then takes the joined text, which also empties the list. What is taken
 * therefore covers just the time since the last take or clear.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ComponentT.h"
#include "platform/engine/GameObject.h"

// What the test components of this suite did, in order.
class Journal {
public:
    static std::vector<std::string>& Lines()
    {
        // Static inside an inline member function, so all test sources that include this header
        // share one list. It outlives a single test, so tests clear it when they set up.
        static std::vector<std::string> lines;
        return lines;
    }
    static void Add(const std::string& aLine) { Lines().push_back(aLine); }
    static void Clear() { Lines().clear(); }
    static std::string Joined()
    {
        std::string text;
        for (const std::string& line : Lines()) {
            // Puts a space before an entry once there is text: "a.Awake" and "a.OnEnable" give
            // "a.Awake a.OnEnable".
            text += text.empty() ? line : " " + line;
        }
        return text;
    }
    // Joined and cleared.
    static std::string Take()
    {
        std::string text = Joined();
        Clear();
        return text;
    }
};

// Writes every hook into the journal as "<tag>.<Hook>".
class Probe : public Engine::ComponentT<Probe> {
public:
    explicit Probe(std::string aTag = "p", bool aLogFrames = true) : tag(std::move(aTag)), logFrames(aLogFrames) {}

    std::string tag;
    bool logFrames;
    // Fixed steps fall on some frames only; tests about them switch this on.
    bool logFixed = false;

    void Awake() override { Journal::Add(tag + ".Awake"); }
    void OnEnable() override { Journal::Add(tag + ".OnEnable"); }
    void Start() override { Journal::Add(tag + ".Start"); }
    void FixedUpdate() override
    {
        if (logFixed) {
            Journal::Add(tag + ".FixedUpdate");
        }
    }
    void Update() override
    {
        if (logFrames) {
            Journal::Add(tag + ".Update");
        }
    }
    void LateUpdate() override
    {
        if (logFrames) {
            Journal::Add(tag + ".LateUpdate");
        }
    }
    void OnDisable() override { Journal::Add(tag + ".OnDisable"); }
    void OnDestroy() override { Journal::Add(tag + ".OnDestroy"); }
    void OnApplicationPause(bool aPaused) override
    {
        Journal::Add(tag + ".OnApplicationPause(" + (aPaused ? "true" : "false") + ")");
    }
};

inline Probe* AddProbe(Engine::GameObject* aObject, const std::string& aTag, bool aLogFrames = true)
{
    return aObject->AddComponent<Probe>(aTag, aLogFrames);
}
