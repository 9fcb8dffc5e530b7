// The skin-painter registry: names taken once, name order, owned data, listeners that come and go.

#include "ui/core/painters/uiPainterRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ui {
namespace {

// Two painter classes with nothing overridden; only their addresses tell them apart.
class TSkinPainterA final : public TuiCustomLookAndFeelPainter {};
class TSkinPainterB final : public TuiCustomLookAndFeelPainter {};
const TSkinPainterA PainterA{};
const TSkinPainterB PainterB{};

// Skin data that tells when it is freed.
class TSkinData final : public rtl::TObject {
public:
    // Holds a reference to the caller's flag, which must outlive this object.
    explicit TSkinData(bool& freed) : FFreed(freed) {}
    // Setting the flag on destruction shows whether the registry freed the data.
    ~TSkinData() override { FFreed = true; }

private:
    bool& FFreed;
};

class TRegistryListener final : public IuiPainterRegistryClient {
public:
    TRegistryListener(int id, std::vector<int>& calls) : FId(id), FCalls(calls) {}
    bool QueryInterface(const rtl::TGUID& iid, void** object) override {
        return rtl::QueryInterfaceOf<IuiPainterRegistryClient>(this, iid, object);
    }
    // Reference counts are not kept; each listener lives by its own scope.
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }
    // Records its id and the painter passed, then runs the test's action, which may change the
    // registry's listeners.
    void SkinPaintersChanged(TuiCustomLookAndFeelPainterClass painter) override {
        FCalls.push_back(FId);
        LastPainter = painter;
        if (OnCall) {
            OnCall();
        }
    }

    TuiCustomLookAndFeelPainterClass LastPainter = nullptr;
    std::function<void()> OnCall;

private:
    int FId;
    std::vector<int>& FCalls;
};

std::unique_ptr<rtl::TObject> Data(bool& freed) {
    return std::make_unique<TSkinData>(freed);
}

TEST(uiPainterRegistry, ANameIsTakenOnceWhateverItsCase) {
    TuiExtendedStylePainters registry;
    bool firstFreed = false;
    bool secondFreed = false;
    std::unique_ptr<rtl::TObject> first = Data(firstFreed);
    rtl::TObject* firstData = first.get();
    // A successful Register takes the data, leaving the caller's pointer null.
    EXPECT_TRUE(registry.Register(u"Blue", &PainterA, first));
    EXPECT_EQ(first, nullptr) << "the registry took the data";
    std::unique_ptr<rtl::TObject> second = Data(secondFreed);
    EXPECT_FALSE(registry.Register(u"Blue", &PainterB, second));
    EXPECT_NE(second, nullptr) << "a refused registration leaves the data with the caller";

    TuiCustomLookAndFeelPainterClass found = nullptr;
    // Names are found without case: BLUE finds Blue.
    EXPECT_TRUE(registry.FindPainter(u"BLUE", found));
    EXPECT_EQ(found, &PainterA);
    found = &PainterB;
    // FindPainter leaves found as it was when the name is absent, whereas DataOfPainter below sets
    // data to null.
    EXPECT_FALSE(registry.FindPainter(u"Green", found));
    EXPECT_EQ(found, &PainterB) << "untouched when not found";

    rtl::TObject* data = nullptr;
    EXPECT_TRUE(registry.DataOfPainter(&PainterA, data));
    EXPECT_EQ(data, firstData);
    EXPECT_FALSE(registry.DataOfPainter(&PainterB, data));
    EXPECT_EQ(data, nullptr);
    // The refused data is still held by second, so it has not been freed.
    EXPECT_FALSE(secondFreed);
}

TEST(uiPainterRegistry, EntriesStayInNameOrder) {
    TuiExtendedStylePainters registry;
    bool freed = false;
    // Registered out of order, the names still come back sorted.
    for (const char16_t* name : {u"UserSkin", u"Blue", u"Office2007Blue"}) {
        std::unique_ptr<rtl::TObject> data = Data(freed);
        // The three pieces of data share one freed flag; the Register results are not checked
        // here.
        registry.Register(name, &PainterA, data);
    }
    ASSERT_EQ(registry.Count(), 3);
    EXPECT_EQ(registry.Items(0).Name(), u"Blue");
    EXPECT_EQ(registry.Items(1).Name(), u"Office2007Blue");
    EXPECT_EQ(registry.Items(2).Name(), u"UserSkin");
    TuiExtendedStylePainterInfo* info = nullptr;
    // IndexOfName ignores case and hands back the entry as well as its index.
    EXPECT_EQ(registry.IndexOfName(u"userskin", info), 2);
    EXPECT_EQ(info, &registry.Items(2));
    EXPECT_EQ(registry.IndexOfName(u"Black", info), -1);
    EXPECT_EQ(info, nullptr);
}

TEST(uiPainterRegistry, UnregisteringFreesTheDataAndTellsTheListenersLastFirst) {
    TuiExtendedStylePainters registry;
    std::vector<int> calls;
    TRegistryListener first(1, calls);
    TRegistryListener second(2, calls);
    TRegistryListener third(3, calls);
    registry.AddListener(&first);
    registry.AddListener(&second);
    // Adding second twice keeps one entry, so it is told once per change.
    registry.AddListener(&second);
    registry.AddListener(&third);
    bool freed = false;
    std::unique_ptr<rtl::TObject> data = Data(freed);
    registry.Register(u"Blue", &PainterB, data);
    // Listeners are told from the last added to the first.
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(first.LastPainter, &PainterB);

    // The second stops listening while it is told, and drops the first too.
    second.OnCall = [&] {
        registry.RemoveListener(&second);
        registry.RemoveListener(&first);
    };
    calls.clear();
    // Unregister ignores case, frees the data and tells third and then second; first was removed
    // by then and is not told.
    EXPECT_TRUE(registry.Unregister(u"BLUE"));
    EXPECT_TRUE(freed);
    EXPECT_EQ(calls, (std::vector<int>{3, 2}));
    EXPECT_EQ(registry.Count(), 0);
    // A name already removed returns false.
    EXPECT_FALSE(registry.Unregister(u"Blue"));
}

TEST(uiPainterRegistry, TheProcessHasOneRegistryWhileTheUICoreRuns) {
    // ExtendedStylePainters gives the process-wide registry that look-and-feels search for skin
    // names.
    ASSERT_NE(ExtendedStylePainters(), nullptr);
    TuiCustomLookAndFeelPainterClass painter = nullptr;
    EXPECT_TRUE(ExtendedStylePainters()->FindPainter(u"Blue", painter)) << "the built-in skins are registered";
}

} // namespace
} // namespace ui
