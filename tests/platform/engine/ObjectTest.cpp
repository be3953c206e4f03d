/*
 * Covers the life of engine objects outside the hook order: weak references, copying of object
 * trees, searches, layers, scenes, the component registry and the reset of the player. The copy
 * tests build a small tree, fill a component whose property table is registered, instantiate the
 * tree and compare the copy with the original. References into the copied tree must lead to the
 * copy's own parts, and those out of it must stay as they were. The journal shows which hooks a
 * copy or a scene change sets off.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Journal.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/PlayerTest.h"

using namespace Engine;

namespace {

// Starts with an empty journal, as the list is shared with earlier tests.
class ObjectTest : public Testing::PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Journal::Clear();
    }

    static GameObject* Child(const char* aName, GameObject* aParent)
    {
        GameObject* object = GameObject::Create(aName);
        // False keeps the local values as they are instead of preserving the world pose. The
        // parent must not be null, since its transform is read here.
        object->GetTransform()->SetParent(aParent->GetTransform(), false);
        return object;
    }
};

TEST_F(ObjectTest, RefBecomesNullAtTheEndOfTheFrameAfterDestroy)
{
    GameObject* object = GameObject::Create("A");
    Probe* probe = AddProbe(object, "a", false);
    GameObject* child = Child("C", object);
    Ref<GameObject> objectRef(object);
    Ref<Probe> probeRef(probe);
    Ref<GameObject> childRef(child);

    Destroy(object);
    // Destroy just marks the object: until the frame ends the reference still leads to it.
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(objectRef.Get(), object);
    StepFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // The child goes with its parent, although Destroy was called on the parent alone.
    EXPECT_EQ(childRef.Get(), nullptr);
    // A reference to a destroyed object reads as null but still knows that it was once given a
    // target.
    EXPECT_TRUE(objectRef.IsSet());
}

TEST_F(ObjectTest, RefBecomesNullAtOnceAfterDestroyImmediate)
{
    GameObject* object = GameObject::Create("A");
    Ref<GameObject> ref(object);
    Ref<Transform> transform(object->GetTransform());
    DestroyImmediate(ref);
    EXPECT_FALSE(ref);
    // Destroying the object takes its transform along, so a reference to that part reads null as
    // well.
    EXPECT_FALSE(transform);
}

TEST_F(ObjectTest, DelayedDestroyWaitsForGameTime)
{
    Ref<GameObject> ref(GameObject::Create("A"));
    Destroy(ref, 0.5f);
    // The wait of 0.5 seconds ends with the 30th frame, which makes 60 frames a second in this
    // fixture. After 29 frames the object must still exist.
    StepFrames(29);
    EXPECT_TRUE(ref);
    StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, RefsCompareByIdentityAndHashStably)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Ref<GameObject> a1(a);
    Ref<GameObject> a2(a);
    Ref<Object> asObject(a);
    Ref<GameObject> empty;
    EXPECT_EQ(a1, a2);
    // The reference types differ, but both lead to the same object, and that is what counts.
    EXPECT_EQ(a1, asObject);
    EXPECT_FALSE(a1 == Ref<GameObject>(b));
    EXPECT_TRUE(a1 == a);
    EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(Ref<Transform>(a->GetTransform()).As<Component>().Get(), a->GetTransform());
    // A cast to a type the target does not have gives an empty reference.
    EXPECT_EQ(Ref<Transform>(a->GetTransform()).As<Probe>().Get(), nullptr);

    std::unordered_set<Ref<GameObject>> set{a1, Ref<GameObject>(b)};
    DestroyImmediate(a);
    // The hash and the comparison must not depend on whether the target is alive. If they changed
    // with the destroy, the entry could no longer be found in the set.
    EXPECT_EQ(set.count(a2), 1u);
    EXPECT_EQ(a1, a2);
    // A dead reference equals null and still equals another reference to the same dead object.
    EXPECT_EQ(a1, nullptr);
}

// Holds references into its own tree and out of it.
class Linker : public Engine::ComponentT<Linker> {
public:
    int value = 0;
    Ref<GameObject> inside;
    Ref<Probe> insideProbe;
    Ref<Transform> insideTransform;
    Ref<GameObject> outside;

    // Instantiate remaps what the registered table declares.
    static void DescribeProperties(PropertyTable<Linker> aTable)
    {
        // The table declares three references that point into the tree and one that points out of
        // it, so one copy shows both outcomes: replaced and left alone.
        aTable.Field("value", &Linker::value)
            .Reference("inside", &Linker::inside)
            .Reference("insideProbe", &Linker::insideProbe)
            .InternalReference("insideTransform", &Linker::insideTransform)
            .Reference("outside", &Linker::outside);
    }
};

// Derives from MonoBehaviour directly, without ComponentT. Instantiate leaves it out of the copy
// and logs a warning.
class NotCopyable : public MonoBehaviour {};

TEST_F(ObjectTest, InstantiateCopiesTheTreeWithComponentsAndRemapsReferences)
{
    Testing::EngineLogCapture log;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Bike");
    original->SetLayer(5);
    GameObject* wheel = Child("Wheel", original);
    wheel->GetTransform()->SetLocalPosition({0, 1, 2});
    GameObject* hidden = Child("Hidden", original);
    // An inactive child, to see that its own flag is copied too.
    hidden->SetActive(false);
    AddProbe(wheel, "w", false);
    original->AddComponent<NotCopyable>();
    // Registered before the copy is made, because its property table is what lets the references
    // be remapped.
    ComponentRegistry::Register<Linker>("Linker");
    auto* linker = original->AddComponent<Linker>();
    linker->value = 7;
    linker->inside = wheel;
    linker->insideProbe = wheel->GetComponent<Probe>();
    linker->insideTransform = wheel->GetTransform();
    linker->outside = outside;
    Journal::Clear();

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The root's name gets the suffix, while children such as "Wheel" keep theirs, so Find works
    // on the copy with the same path.
    EXPECT_EQ(copy->GetName(), "Bike(Clone)");
    EXPECT_EQ(copy->GetLayer(), 5);
    // Just the copied probe writes here, as the original's hooks ran before the journal was
    // cleared.
    EXPECT_EQ(Journal::Take(), "w.Awake w.OnEnable");
    ASSERT_EQ(copy->GetTransform()->GetChildCount(), 2);
    GameObject* copiedWheel = copy->GetTransform()->Find("Wheel")->GetGameObject();
    EXPECT_EQ(copiedWheel->GetName(), "Wheel");
    EXPECT_NE(copiedWheel, wheel);
    EXPECT_FALSE(copy->GetTransform()->Find("Hidden")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(copiedWheel->GetTransform()->GetLocalPosition(), glm::vec3(0, 1, 2));

    auto* copiedLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    EXPECT_NE(copiedLinker, linker);
    EXPECT_EQ(copiedLinker->value, 7);
    // The original pointed at its own wheel, so the copy must point at the copied wheel. The same
    // goes for the probe and the transform below.
    EXPECT_EQ(copiedLinker->inside.Get(), copiedWheel);
    EXPECT_EQ(copiedLinker->insideProbe.Get(), copiedWheel->GetComponent<Probe>());
    EXPECT_EQ(copiedLinker->insideTransform.Get(), copiedWheel->GetTransform());
    EXPECT_EQ(copiedLinker->outside.Get(), outside);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot be copied"));
    // Copying must not redirect the references of the original.
    EXPECT_EQ(linker->inside.Get(), wheel);
}

// A small payload for the asset properties. The tests compare the shared pointers and not the
// names, so a duplicate with the same name would not pass as shared.
struct Tint {
    std::string name;
};

enum class Mode { Idle, Run };
// Pairs each mode with its text; the table's Enum entries take this list.
constexpr std::pair<const char*, Mode> kModes[] = {{"Idle", Mode::Idle}, {"Run", Mode::Run}};

// Copied by its property table: one property of each kind, runtime state the
// copy keeps (CopyState) and runtime state it starts afresh.
class Sampler : public Engine::ComponentT<Sampler> {
public:
    Sampler() = default;
    // Rules out a plain C++ copy of the component, so its values have to travel by the property
    // table and CopyState.
    Sampler(const Sampler&) = delete;

    int count = 0;
    float GetSpeed() const { return _speed; }
    void SetSpeed(float aSpeed)
    {
        _speed = aSpeed;
        // Counts the calls, which shows whether a copy went through the setter or wrote the value
        // directly.
        ++speedSets;
    }
    Mode mode = Mode::Idle;
    Mode GetGear() const { return _gear; }
    void SetGear(Mode aGear) { _gear = aGear; }
    Ref<GameObject> target;
    Ref<Probe> targetProbe;
    std::vector<Ref<GameObject>> targets;
    Ref<GameObject> outside;
    Ref<Transform> viaSetter;
    // Declared through InternalReference, unlike the references above, but remapped in the same
    // way when its target lies in the tree.
    Ref<Transform> internal;
    std::shared_ptr<Tint> tint;
    const std::shared_ptr<Tint>& GetLook() const { return _look; }
    void SetLook(std::shared_ptr<Tint> aLook) { _look = std::move(aLook); }
    const std::vector<std::shared_ptr<Tint>>& GetPalette() const { return _palette; }
    void SetPalette(std::vector<std::shared_ptr<Tint>> aPalette) { _palette = std::move(aPalette); }
    std::vector<std::string> calls;
    // Its setter acts on the target (declared before it).
    int GetMark() const { return _mark; }
    void SetMark(int aMark)
    {
        _mark = aMark;
        // Notes the target at the moment of the call. In a copy this tells whether the reference
        // had been remapped before the mark was set.
        markedTarget = target.Get();
    }
    GameObject* markedTarget = nullptr;
    // Left to Awake or the owner.
    int kept = 0;
    // Neither the table nor CopyState handles this field, so a copy starts with 0 until a test
    // adds it to the table.
    int fresh = 0;
    int speedSets = 0;
    // Set from outside, and not by templates: a copy keeps it through CopyState.
    static inline bool keepsState = true;

    static void DescribeProperties(PropertyTable<Sampler> aTable)
    {
        // The order matters: "mark" stands after "target" because its setter reads the target. For
        // "calls" the table is given the member itself, which lets a copy take over the list; its
        // JSON function accepts any input and changes nothing.
        aTable.Field("count", &Sampler::count)
            .Field("speed", &Sampler::GetSpeed, &Sampler::SetSpeed)
            .Enum("mode", &Sampler::mode, kModes)
            .Enum("gear", &Sampler::GetGear, &Sampler::SetGear, kModes)
            .Reference("target", &Sampler::target)
            .Reference("targetProbe", &Sampler::targetProbe)
            .Reference("targets", &Sampler::targets)
            .Field("mark", &Sampler::GetMark, &Sampler::SetMark)
            .Reference("outside", &Sampler::outside)
            .Reference("viaSetter", &Sampler::viaSetter,
                       [](Sampler& aSampler, Transform* aTarget) {
                           // Leaves an entry in calls, so a copy made through this setter could be
                           // told from one that takes the reference directly.
                           aSampler.viaSetter = aTarget;
                           aSampler.calls.push_back("viaSetter");
                       })
            .InternalReference("internal", &Sampler::internal)
            .Asset("tint", &Sampler::tint)
            .Asset<Tint>("look", &Sampler::GetLook, &Sampler::SetLook)
            .AssetList<Tint>("palette", &Sampler::GetPalette, &Sampler::SetPalette)
            .Custom("calls", &Sampler::calls, [](Sampler&, const nlohmann::json&, std::string&) { return true; });
    }

protected:
    void CopyState(const Component& aOriginal) override
    {
        // Runs the base part first, then adds the field that the table does not know.
        ComponentT::CopyState(aOriginal);
        if (keepsState) {
            // The cast is unchecked, so the original must be a Sampler.
            kept = static_cast<const Sampler&>(aOriginal).kept;
        }
    }

private:
    float _speed = 1.0f;
    Mode _gear = Mode::Idle;
    std::vector<std::shared_ptr<Tint>> _palette;
    std::shared_ptr<Tint> _look;
    int _mark = 0;
};

// Builds a "Bike" with a Sampler and a child "Wheel" that carries a probe, plus a separate object
// outside this tree. Tests fill the sampler, instantiate the bike and inspect the copy.
class ObjectCopyTest : public ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        // Registers the type afresh for each test, since some of them put an entry with a changed
        // table in its place.
        ComponentRegistry::Register<Sampler>("Sampler");
        // A static flag keeps its value between tests, and one test turns it off.
        Sampler::keepsState = true;
        outside = GameObject::Create("Outside");
        original = GameObject::Create("Bike");
        wheel = Child("Wheel", original);
        AddProbe(wheel, "w", false);
        sampler = original->AddComponent<Sampler>();
    }

    // The copy must have a direct child named "Wheel", as the result of Find is used without a
    // check.
    GameObject* CopiedWheel(GameObject* aCopy) const { return aCopy->GetTransform()->Find("Wheel")->GetGameObject(); }

    GameObject* outside = nullptr;
    GameObject* original = nullptr;
    GameObject* wheel = nullptr;
    Sampler* sampler = nullptr;
};

TEST_F(ObjectCopyTest, ACopyByTheTableKeepsEveryKindOfProperty)
{
    auto tint = std::make_shared<Tint>(Tint{"red"});
    auto look = std::make_shared<Tint>(Tint{"matt"});
    sampler->count = 3;
    sampler->SetSpeed(2.5f);
    sampler->mode = Mode::Run;
    sampler->SetGear(Mode::Run);
    sampler->outside = outside;
    sampler->tint = tint;
    sampler->SetLook(look);
    // The empty entry in the middle must survive, so that the list keeps its length and order.
    sampler->SetPalette({tint, nullptr, look});
    sampler->calls = {"a", "b"};
    // The enabled flag is not in Sampler's table, yet the copy has to carry it over.
    sampler->SetEnabled(false);

    Testing::EngineLogCapture log;
    GameObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<Sampler>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, sampler);
    EXPECT_EQ(copied->count, 3);
    EXPECT_EQ(copied->GetSpeed(), 2.5f);
    // The count itself is not copied, so the 1 stems from a single setter call on the copy.
    EXPECT_EQ(copied->speedSets, 1) << "a getter/setter pair is copied through its setter";
    EXPECT_EQ(copied->mode, Mode::Run);
    EXPECT_EQ(copied->GetGear(), Mode::Run);
    EXPECT_EQ(copied->outside.Get(), outside);
    EXPECT_EQ(copied->tint, tint) << "assets are shared";
    EXPECT_EQ(copied->GetLook(), look);
    EXPECT_EQ(copied->GetPalette(), (std::vector<std::shared_ptr<Tint>>{tint, nullptr, look}));
    EXPECT_EQ(copied->calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(copied->IsEnabled());
    // Every entry of this table can be copied, so no property may be reported.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ObjectCopyTest, ReferencesIntoTheTemplatePointAtTheCopysOwnChildren)
{
    sampler->target = wheel;
    sampler->targetProbe = wheel->GetComponent<Probe>();
    // One target inside the tree, one outside and the root itself. In the copy they become the
    // copied wheel, the same outside object and the copy.
    sampler->targets = {Ref<GameObject>(wheel), Ref<GameObject>(outside), Ref<GameObject>(original)};
    sampler->viaSetter = wheel->GetTransform();
    sampler->internal = wheel->GetTransform();
    // Called after target is set, so the original has noted its own wheel. The copy must arrive at
    // its own wheel instead, which takes a setter call after the remapping.
    sampler->SetMark(1);

    GameObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<Sampler>();
    ASSERT_NE(copied, nullptr);
    GameObject* copiedWheel = CopiedWheel(copy);
    EXPECT_EQ(copied->target.Get(), copiedWheel);
    EXPECT_EQ(copied->targetProbe.Get(), copiedWheel->GetComponent<Probe>());
    ASSERT_EQ(copied->targets.size(), 3u);
    EXPECT_EQ(copied->targets[0].Get(), copiedWheel);
    EXPECT_EQ(copied->targets[1].Get(), outside);
    EXPECT_EQ(copied->targets[2].Get(), copy);
    EXPECT_EQ(copied->viaSetter.Get(), copiedWheel->GetTransform());
    EXPECT_TRUE(copied->calls.empty()) << "a reference is copied as it is, not through its setter";
    // Checked apart from the others because it was declared with InternalReference.
    EXPECT_EQ(copied->internal.Get(), copiedWheel->GetTransform());
    EXPECT_EQ(copied->markedTarget, copiedWheel) << "a setter copied after a reference sees the copy's target";
    EXPECT_EQ(sampler->target.Get(), wheel);
}

TEST_F(ObjectCopyTest, StateOutsideTheTableIsCopiedOnlyByCopyState)
{
    sampler->kept = 4;
    sampler->fresh = 5;
    // CopyState carries the 4 over, whereas the 5 in fresh is lost and the copy has the initial 0.
    EXPECT_EQ(Instantiate(original)->GetComponent<Sampler>()->kept, 4);
    EXPECT_EQ(Instantiate(original)->GetComponent<Sampler>()->fresh, 0);
    Sampler::keepsState = false;
    // With the flag off CopyState skips the field, so the copy shows the initial 0 although the
    // original still holds 4.
    EXPECT_EQ(Instantiate(original)->GetComponent<Sampler>()->kept, 0);
}

TEST_F(ObjectCopyTest, AFieldAddedToTheTableIsCopiedWithNothingElseChanged)
{
    sampler->count = 3;
    sampler->fresh = 5;
    EXPECT_EQ(Instantiate(original)->GetComponent<Sampler>()->fresh, 0);

    // The same type, its table with one more field.
    ComponentRegistry::Entry entry = *ComponentRegistry::Find("Sampler");
    // Makes a list of its own to extend. Copying the entry alone would leave both entries pointing
    // at the same list.
    auto properties = std::make_shared<PropertyList>(*entry.properties);
    PropertyTable<Sampler>(*properties).Field("fresh", &Sampler::fresh);
    entry.properties = properties;
    // Adding an entry under a name already in use replaces it, and later copies follow the new
    // table.
    ComponentRegistry::Add(entry);

    auto* copied = Instantiate(original)->GetComponent<Sampler>();
    // The same value that was dropped above now arrives, with no change to Sampler or its
    // CopyState.
    EXPECT_EQ(copied->fresh, 5);
    EXPECT_EQ(copied->count, 3);
}

TEST_F(ObjectCopyTest, APropertyTheTableCannotCopyIsNamed)
{
    ComponentRegistry::Entry entry = *ComponentRegistry::Find("Sampler");
    auto properties = std::make_shared<PropertyList>(*entry.properties);
    // Neither addition offers a value to read from the original: "unheld" has just a JSON
    // function, and "writeOnly" has a setter but no getter.
    PropertyTable<Sampler>(*properties)
        .Custom("unheld", [](Sampler&, const nlohmann::json&, std::string&) { return true; })
        .Asset<Tint>("writeOnly", &Sampler::SetLook);
    entry.properties = properties;
    ComponentRegistry::Add(entry);
    sampler->count = 3;

    Testing::EngineLogCapture log;
    auto* copied = Instantiate(original)->GetComponent<Sampler>();
    // The properties that can be copied still are; the others are reported by name.
    EXPECT_EQ(copied->count, 3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'unheld' of"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'writeOnly' of"));
}

TEST_F(ObjectTest, InstantiateUnderAParentKeepsLocalValuesAndInactiveStaysAsleep)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* original = GameObject::Create("Template");
    original->GetTransform()->SetLocalPosition({1, 0, 0});
    AddProbe(original, "t", false);
    original->SetActive(false);
    Journal::Clear();

    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy.
    Probe* copiedProbe = Instantiate(original->GetComponent<Probe>(), parent->GetTransform());
    ASSERT_NE(copiedProbe, nullptr);
    GameObject* copy = copiedProbe->GetGameObject();
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent->GetTransform());
    // The local x of 1 is kept under a parent at 10, which gives 11 in the world.
    EXPECT_EQ(copy->GetTransform()->GetPosition(), glm::vec3(11, 0, 0));
    EXPECT_EQ(Journal::Take(), "");
    // The copy inherits the inactive flag, so its first hooks wait for this call.
    copy->SetActive(true);
    EXPECT_EQ(Journal::Take(), "t.Awake t.OnEnable");

    // This form takes a position and a rotation in place of those of the template.
    GameObject* placed = Instantiate(original, glm::vec3(0, 5, 0), QuaternionFromEuler({0, 90, 0}));
    EXPECT_EQ(placed->GetTransform()->GetPosition(), glm::vec3(0, 5, 0));
    // Null in gives null out. The cast names the pointer type, which a bare nullptr would leave
    // open between the overloads.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(ObjectTest, InstantiateOfAChildKeepsItsWorldPose)
{
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetPosition({0, 0, 3});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* child = Child("C", parent);
    child->GetTransform()->SetLocalPosition({1, 0, 0});

    // Without a parent given, the copy becomes a root and takes over the child's world pose: x is
    // 1 times the parent's scale of 2, z is 3 from the parent's position, and the scale is 2.
    GameObject* copy = Instantiate(child);
    EXPECT_EQ(copy->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(copy->GetTransform()->GetPosition(), glm::vec3(2, 0, 3));
    EXPECT_EQ(copy->GetTransform()->GetLocalScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(copy->GetScene(), SceneManager::GetActiveScene());
}

TEST_F(ObjectTest, FindSearchesActiveObjectsAtAnyDepthAndByPath)
{
    GameObject* ui = GameObject::Create("UI");
    GameObject* menu = Child("Menu", ui);
    GameObject* button = Child("Button", menu);
    GameObject* hidden = Child("Hidden", ui);
    hidden->SetActive(false);

    struct Case {
        const char* query;
        GameObject* expected;
    };
    // A plain name is found at any depth, and a path such as "Menu/Button" may begin below the
    // root. A leading slash ties the path to the root, so "/UI/Menu" is found and "/Menu" is not.
    // Inactive objects and the empty text give null.
    for (const Case& c : {Case{"UI", ui}, Case{"Button", button}, Case{"Menu/Button", button},
                          Case{"UI/Menu/Button", button}, Case{"/UI/Menu", menu}, Case{"/Menu", nullptr},
                          Case{"Hidden", nullptr}, Case{"Missing", nullptr}, Case{"", nullptr}}) {
        EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;
    }
    // The button's own flag stays on, but its inactive parent is enough to hide it.
    menu->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
}

TEST_F(ObjectTest, ComponentsInChildrenSelfFirstThenDepthFirst)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child("A", root);
    GameObject* a1 = Child("A1", a);
    GameObject* b = Child("B", root);
    // Added in the order b, a1, a, so that a search in order of creation could not give the
    // expected "a a1 b".
    AddProbe(b, "b", false);
    AddProbe(a1, "a1", false);
    AddProbe(a, "a", false);
    // Hides a1 as well, which leaves b for the searches that skip inactive objects.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Probe>()->tag, "b");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true)->tag, "a");
    std::string tags;
    for (Probe* probe : root->GetComponentsInChildren<Probe>(true)) {
        tags += probe->tag + " ";
    }
    EXPECT_EQ(tags, "a a1 b ");
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    // The search upwards begins with the object itself, so a1 is found before its parent a.
    EXPECT_EQ(a1->GetComponentInParent<Probe>(true)->tag, "a1");
    EXPECT_EQ(b->GetComponent<Transform>(), b->GetTransform());
    // The transform counts as a component beside the probe.
    EXPECT_EQ(b->GetComponents<Component>().size(), 2u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true)->tag, "a");
}

TEST_F(ObjectTest, LayerIsLimitedToThirtyTwo)
{
    Testing::EngineLogCapture log;
    GameObject* object = GameObject::Create("A");
    // The highest valid layer. Both 32 and -1 are then refused with an error and leave the 31 in
    // place.
    object->SetLayer(31);
    object->SetLayer(32);
    object->SetLayer(-1);
    EXPECT_EQ(object->GetLayer(), 31);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST_F(ObjectTest, ScenesLoadWakeUnloadAndKeepDontDestroyOnLoad)
{
    std::vector<std::string> events;
    SceneManager::sceneLoaded.AddListener(
        [&events](Scene aScene, LoadSceneMode) { events.push_back("loaded " + aScene.GetName()); });
    SceneManager::sceneUnloaded.AddListener(
        [&events](Scene aScene) { events.push_back("unloaded " + aScene.GetName()); });
    SceneManager::activeSceneChanged.AddListener(
        [&events](Scene, Scene aNew) { events.push_back("active " + aNew.GetName()); });

    GameObject* keeper = GameObject::Create("Keeper");
    AddProbe(keeper, "k", false);
    // Moves the object into a scene of its own, which GetSceneCount leaves out: the count below is
    // still 1.
    DontDestroyOnLoad(keeper);
    Ref<GameObject> main(GameObject::Create("InMain"));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Main");
    EXPECT_EQ(keeper->GetScene().GetName(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);

    // Between begin and finish the scene can be filled, but its objects do not wake and Find does
    // not see them.
    Scene loading = SceneManager::BeginLoadScene("Showroom", "Scenes/Showroom");
    EXPECT_FALSE(loading.IsLoaded());
    GameObject* inScene = GameObject::Create("Stage", loading);
    AddProbe(inScene, "s", false);
    EXPECT_FALSE(inScene->IsActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("Stage"), nullptr);
    Journal::Clear();

    // Single mode removes the other loaded scene, and with it the object held by main. The keeper
    // stays, as it was moved out of that scene before.
    EXPECT_TRUE(SceneManager::FinishLoadScene(loading, LoadSceneMode::Single));
    EXPECT_EQ(Journal::Take(), "s.Awake s.OnEnable");
    EXPECT_FALSE(main);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene(), loading);
    EXPECT_EQ(SceneManager::GetSceneByPath("Scenes/Showroom"), loading);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(loading.GetRootGameObjects(), std::vector<GameObject*>{inScene});

    Testing::EngineLogCapture log;
    // One loaded scene has to remain, and the scene of the kept objects does not count as one.
    EXPECT_FALSE(SceneManager::UnloadScene(loading));
    EXPECT_TRUE(log.Contains(LogType::Warning, "last loaded scene"));

    Scene other = SceneManager::CreateScene("Other");
    // A name already in use gives back an invalid scene instead of a second one.
    EXPECT_FALSE(SceneManager::CreateScene("Other").IsValid());
    // With "Other" present the same call now succeeds, and the active role passes on to that
    // scene.
    EXPECT_TRUE(SceneManager::UnloadScene(loading));
    EXPECT_EQ(Journal::Take(), "s.OnDisable s.OnDestroy");
    EXPECT_FALSE(loading.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), other);

    // On the single load the active scene changes before the old one is reported as unloaded. On
    // the plain unload the report comes first and the change of the active scene follows. Creating
    // "Other" adds no event.
    std::vector<std::string> expected = {"active Showroom", "unloaded Main", "loaded Showroom", "unloaded Showroom",
                                         "active Other"};
    EXPECT_EQ(events, expected);
}

TEST_F(ObjectTest, CopiesIntoALoadingSceneSleepUntilItIsLoaded)
{
    GameObject* original = GameObject::Create("Template");
    AddProbe(original, "t", false);
    Scene loading = SceneManager::BeginLoadScene("Garage", "Scenes/Garage");
    Journal::Clear();

    // The original is awake, so it is the target scene that keeps the copy asleep.
    GameObject* copy = Instantiate(original, loading);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetScene(), loading);
    EXPECT_EQ(Journal::Take(), "");
    SceneManager::FinishLoadScene(loading);
    EXPECT_EQ(Journal::Take(), "t.Awake t.OnEnable");
    // Without Single mode the finished scene joins the loaded ones but does not become the active
    // one.
    EXPECT_NE(SceneManager::GetActiveScene(), loading);
}

TEST_F(ObjectTest, ReparentingMovesTheChildIntoTheParentsScene)
{
    SceneManager::GetActiveScene();
    Scene other = SceneManager::CreateScene("Other");
    GameObject* parent = GameObject::Create("P", other);
    GameObject* child = GameObject::Create("C");
    EXPECT_NE(child->GetScene(), other);
    child->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(child->GetScene(), other);
    // Detaching makes the child a root of the scene it is in; it does not go back to its first
    // scene. That makes two roots there, P and C.
    child->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(child->GetScene(), other);
    EXPECT_EQ(other.GetRootCount(), 2);
}

TEST_F(ObjectTest, RegistryCreatesComponentsByName)
{
    ComponentRegistry::Register<Probe>("Probe");
    GameObject* object = GameObject::Create("A");
    Component* created = ComponentRegistry::Create(*object, "Probe");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created, object->GetComponent<Probe>());
    EXPECT_EQ(ComponentRegistry::GetName(*created), "Probe");
    // An object has its transform from the start, so asking for one by name returns the existing
    // transform.
    EXPECT_EQ(ComponentRegistry::Create(*object, "Transform"), object->GetTransform());
    EXPECT_EQ(ComponentRegistry::GetName(*object->GetTransform()), "Transform");

    Testing::EngineLogCapture log;
    // An unknown name gives null, and the error in the log names it.
    EXPECT_EQ(ComponentRegistry::Create(*object, "NoSuchThing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchThing"));
}

TEST_F(ObjectTest, ResetLeavesNothingBehind)
{
    Ref<GameObject> ref(GameObject::Create("A"));
    AddProbe(ref.Get(), "a", false);
    SceneManager::CreateScene("Other");
    // Moves the frame count and the game time off zero, so that the checks after the reset mean
    // something.
    StepFrames(3);
    Journal::Clear();

    Player::Reset();
    EXPECT_FALSE(ref);
    // The reset destroys the objects through their usual hooks.
    EXPECT_EQ(Journal::Take(), "a.OnDisable a.OnDestroy");
    EXPECT_EQ(Time::GetFrameCount(), 0);
    EXPECT_EQ(Time::GetTime(), 0.0f);
    // The extra scene is gone, and a single scene named "Main" is there again.
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Main");
}

} // namespace
