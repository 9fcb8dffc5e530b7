/*
 * Tests how TXLSErrorManager routes a reported error or warning to its list, its handler, an
 * exception or nowhere, and how LastError, the counts and the message list follow each route.
 * TConfiguredManager builds a manager as a case asks and records what its handler receives.
 * Table-driven tests build a fresh manager for each row and label failures with SCOPED_TRACE.
 * Further tests cover the hook that runs before a report, how the counts grow, how message text is
 * built from a number and an argument, and a new manager's defaults.
 */
#include "xls/core/base/XLSErrorManager.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace xls {
namespace {

using test_support::Utf8;

// What a handler received.
struct THandlerCall {
    TXLSErrorLevel Level;
    rtl::UnicodeString Text;
};

// A manager configured as a case asks, recording the calls of its handler when it has one.
struct TConfiguredManager {
    TXLSErrorManager Manager;
    std::vector<THandlerCall> Calls;

    // The handler lambda holds this, so the object must not be copied or moved once built, or
    // calls would be recorded into, and compared against, the old object.
    TConfiguredManager(bool saveToList, bool handler, std::optional<TXLSErrorLevels> filter, bool muted = false) {
        Manager.SetSaveToList(saveToList);
        if (handler) {
            Manager.SetOnError([this](TXLSErrorManager* sender, TXLSErrorLevel level, const rtl::UnicodeString& text) {
                // The manager passes itself as sender, so a shared handler can tell which manager
                // reported.
                EXPECT_EQ(sender, &Manager);
                Calls.push_back({level, text});
            });
        }
        // Leaving the filter unset keeps the default, which the last test shows to be xelDebug
        // alone.
        if (filter) {
            Manager.SetFilter(*filter);
        }
        Manager.SetMuted(muted);
    }
};

// A reported error carries an "E" before its number and the argument in quotes, while BuildMessage
// alone gives "3004: ..." with no level letter.
constexpr char16_t Sheet9Message[] = u"E3004: Invalid cell reference \"Sheet9\"";

TEST(XLSErrorManager, ReportErrorTakesTheFirstTakerOrRaises) {
    struct Case {
        const char* name;
        bool saveToList;
        bool handler;
        std::optional<TXLSErrorLevels> filter;
        bool muted;
        // The filter names levels kept from the handler, not ones sent to it.
        std::optional<TXLSErrorOutcome> outcome; // none: raises
        bool handled;
        bool listed;
        // Checked against WarningCount as well, because each error also counts as a warning;
        // muting leaves both at zero.
        int32_t errorCount;
    };
    // The handler wins when both it and the list take a message; a filtered-out handler falls back
    // to the list, and with neither a message raises unless muted.
    const Case cases[] = {
        {"no taker raises", false, false, {}, false, {}, false, false, 1},
        {"the list keeps it", true, false, {}, false, TXLSErrorOutcome::xeoListed, false, true, 1},
        {"the handler takes it", false, true, {}, false, TXLSErrorOutcome::xeoHandled, true, false, 1},
        {"list and handler both see it", true, true, {}, false, TXLSErrorOutcome::xeoHandled, true, true, 1},
        {"filtered handler, no list: raises", false, true, TXLSErrorLevels{xelError}, false, {}, false, false, 1},
        {"filtered handler, list keeps it", true, true, TXLSErrorLevels{xelError}, false, TXLSErrorOutcome::xeoListed,
         false, true, 1},
        {"filtering warnings leaves errors to the handler", false, true, TXLSErrorLevels{xelWarning}, false,
         TXLSErrorOutcome::xeoHandled, true, false, 1},
        {"muted: nothing but LastError", true, true, {}, true, TXLSErrorOutcome::xeoMuted, false, false, 0},
        {"muted without takers does not raise", false, false, {}, true, TXLSErrorOutcome::xeoMuted, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfiguredManager configured(c.saveToList, c.handler, c.filter, c.muted);
        TXLSErrorManager& manager = configured.Manager;
        if (c.outcome) {
            EXPECT_EQ(manager.ReportError(u"Sheet9", 3004), *c.outcome);
        } else {
            try {
                // Reaching ADD_FAILURE means ReportError returned instead of throwing.
                static_cast<void>(manager.ReportError(u"Sheet9", 3004));
                ADD_FAILURE() << "no exception";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(Utf8(e.Message()), Utf8(Sheet9Message));
            }
        }
        // LastError and its text are set on every route, including the raising and muted ones.
        EXPECT_EQ(manager.LastError(), 3004);
        // Also a caller that muted the manager can tell what failed.
        EXPECT_EQ(Utf8(manager.LastErrorText()), Utf8(Sheet9Message));
        EXPECT_EQ(manager.ErrorCount(), c.errorCount);
        EXPECT_EQ(manager.WarningCount(), c.errorCount);
        // ASSERT rather than EXPECT, so Calls[0] is never read when nothing was recorded.
        ASSERT_EQ(configured.Calls.size(), c.handled ? 1u : 0u);
        if (c.handled) {
            EXPECT_EQ(configured.Calls[0].Level, xelError);
            EXPECT_EQ(Utf8(configured.Calls[0].Text), Utf8(Sheet9Message));
        }
        ASSERT_EQ(manager.Messages().size(), c.listed ? 1u : 0u);
        if (c.listed) {
            EXPECT_EQ(Utf8(manager.Messages()[0].Text), Utf8(Sheet9Message));
            EXPECT_EQ(manager.Messages()[0].Number, 3004);
        }
    }
}

// Clearing the number with SetLastError(0) also empties the stored text.
TEST(XLSErrorManager, SetLastErrorForgetsTheLastErrorsText) {
    TXLSErrorManager manager;
    manager.SetMuted(true);
    static_cast<void>(manager.ReportError(u"A0", 3004));
    manager.SetLastError(0);
    EXPECT_EQ(manager.LastError(), 0);
    EXPECT_TRUE(manager.LastErrorText().empty());
}

TEST(XLSErrorManager, WarningsAreNeverRaised) {
    struct Case {
        const char* name;
        bool saveToList;
        bool handler;
        std::optional<TXLSErrorLevels> filter;
        bool dropXMLWarnings;
        int32_t number;
        const char16_t* argument;
        const char16_t* message; // nullptr: dropped entirely
        bool handled;
    };
    const Case cases[] = {
        {"unknown XML is dropped by default", true, true, {}, true, 2001, u"x", nullptr, false},
        {"unknown XML when not dropped", true, true, {}, false, 2001, u"x", u"W2001: XML read error: \"x\"", true},
        {"the handler gets the warning", false, true, {}, true, 3008, u"", u"W3008: Image error", true},
        {"filtered warnings are only listed", true, true, TXLSErrorLevels{xelWarning}, true, 3008, u"",
         u"W3008: Image error", false},
        {"no taker: counted, not raised",
         false,
         false,
         {},
         true,
         3006,
         u"tif",
         u"W3006: Unknown image type \"tif\"",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConfiguredManager configured(c.saveToList, c.handler, c.filter);
        TXLSErrorManager& manager = configured.Manager;
        manager.SetDropXMLWarnings(c.dropXMLWarnings);
        // A value set beforehand shows that a warning never overwrites LastError.
        manager.SetLastError(7);
        manager.ReportWarning(c.argument, c.number);
        EXPECT_EQ(manager.LastError(), 7);
        EXPECT_EQ(manager.ErrorCount(), 0);
        // A dropped warning is not even counted; any other warning counts once.
        EXPECT_EQ(manager.WarningCount(), c.message != nullptr ? 1 : 0);
        ASSERT_EQ(configured.Calls.size(), c.handled ? 1u : 0u);
        if (c.handled) {
            EXPECT_EQ(configured.Calls[0].Level, xelWarning);
            EXPECT_EQ(Utf8(configured.Calls[0].Text), Utf8(c.message));
        }
        // The "filtered warnings are only listed" row is listed but not handled; a dropped 2001 is
        // neither.
        const bool listed = c.saveToList && c.message != nullptr;
        ASSERT_EQ(manager.Messages().size(), listed ? 1u : 0u);
        if (listed) {
            EXPECT_EQ(Utf8(manager.Messages()[0].Text), Utf8(c.message));
            EXPECT_EQ(manager.Messages()[0].Number, c.number);
        }
    }
}

// A reader that collected messages on another thread hands them in before the next report, once: a dropped warning
// does not run the hook, and what the hook reports does not run it again.
TEST(XLSErrorManager, TheHookBeforeAReportRunsOnceAheadOfTheNextMessage) {
    TXLSErrorManager manager;
    manager.SetSaveToList(true);
    int32_t runs = 0;
    manager.SetBeforeReport([&] {
        ++runs;
        manager.ReportWarning(u"collected", 2005);
    });
    // This is an XML read warning, dropped by default, so it neither counts as a report nor runs
    // the hook.
    manager.ReportWarning(u"dropped", XLSWarningXMLRead);
    EXPECT_EQ(runs, 0);
    // The hook runs before this error is stored, so its collected warning lands first in the list;
    // with the list on and no handler, nothing raises.
    static_cast<void>(manager.ReportError(u"Sheet9", 3004));
    // The hook already ran, so it does not run again: runs stays 1.
    manager.ReportWarning(u"later", 2005);
    EXPECT_EQ(runs, 1);
    // Collected, then the error, then "later": three messages.
    ASSERT_EQ(manager.Messages().size(), 3U);
    EXPECT_NE(Utf8(manager.Messages()[0].Text).find("collected"), std::string::npos);
    EXPECT_EQ(manager.Messages()[1].Text, Sheet9Message);
    EXPECT_EQ(manager.LastError(), 3004) << "the hook's warning leaves the error alone";

    // Removed, it does not run.
    manager.SetBeforeReport([&] { ++runs; });
    // Passing nullptr removes the hook that was just installed.
    manager.SetBeforeReport(nullptr);
    manager.ReportWarning(u"again", 2005);
    EXPECT_EQ(runs, 1);
}

// One warning plus two errors gives ErrorCount 2 and WarningCount 3: each level's count includes
// the more severe levels, so HintCount is also 3.
TEST(XLSErrorManager, CountsGrowTogether) {
    TXLSErrorManager manager;
    manager.SetSaveToList(true);
    manager.ReportWarning(u"", 3008);
    static_cast<void>(manager.ReportError(u"", 3005));
    static_cast<void>(manager.ReportError(u"", 3009));
    EXPECT_EQ(manager.ErrorCount(), 2);
    EXPECT_EQ(manager.WarningCount(), 3);
    EXPECT_EQ(manager.HintCount(), 3);
    EXPECT_EQ(manager.FatalCount(), 0);
    ASSERT_EQ(manager.Messages().size(), 3u);
    EXPECT_EQ(Utf8(manager.Messages()[2].Text), "E3009: Can not change part of a merged cell");
}

// BuildMessage is static and adds no level letter.
TEST(XLSErrorManager, BuildMessage) {
    struct Case {
        int32_t number;
        const char16_t* argument;
        const char16_t* message;
    };
    // Numbers with no known text (9999, -1) give just "number: " and drop the argument; "a%sb"
    // comes out unchanged, so the argument is inserted literally and not treated as a format.
    const Case cases[] = {
        {9999, u"ignored", u"9999: "},
        {-1, u"", u"-1: "},
        {3005, u"ignored", u"3005: Invalid cell value"},
        {6004, u"Delete", u"6004: Delete can not be performed on multiple selected areas"},
        {6001, u"Save", u"6001: Filename is missing in Save"},
        {4027, u"T", u"4027: Table \"T\" is missing end bracket\""},
        {4019, u"a%sb", u"4019: Uknown name \"a%sb\""},
        {3003, u"销售", u"3003: There is allready a sheet with name \"销售\""},
        {1003, u"",
         u"1003: File is encrypted, password missing. If you think the file is unencrypted, try "
         u"\"VelvetSweatshop\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Utf8(TXLSErrorManager::BuildMessage(c.argument, c.number)), Utf8(c.message));
    }
}

// A default-built manager has no list, no mute and no recorded error; XML warnings are dropped and
// the handler filter is xelDebug.
TEST(XLSErrorManager, StartsEmptyWithDebugFilteredAndXMLWarningsDropped) {
    const TXLSErrorManager manager;
    EXPECT_EQ(manager.Filter(), TXLSErrorLevels{xelDebug});
    EXPECT_TRUE(manager.DropXMLWarnings());
    EXPECT_FALSE(manager.SaveToList());
    EXPECT_FALSE(manager.Muted());
    EXPECT_EQ(manager.LastError(), 0);
    EXPECT_EQ(manager.ErrorCount(), 0);
    EXPECT_TRUE(manager.Messages().empty());
}

} // namespace
} // namespace xls
