// Host names looked up off the caller's thread: only the last lookup started
// answers, a failing resolver is a failed lookup, a lookup object may go while
// its thread still waits, and the system's resolver finds localhost.
#include "app/locator_page/name_lookup.h"

#include "app/locator_page/system_resolver.h"
#include "tests/support/gate.h"

#include <QTest>

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct Answer {
    QString name;
    NameLookupResult result;
};

IpAddress V4(const char* text)
{
    return *ParseAddress(text);
}

// Names starting "held" wait at the gate, others answer at once; each with its own address.
NameResolver HeldResolver(const std::shared_ptr<test::Gate>& gate)
{
    return [gate](const QString& name) -> NameLookupResult {
        if (name.startsWith(QStringLiteral("held"))) {
            gate->Pass();
            return {V4("10.0.0.1"), {}};
        }
        return {V4("10.0.0.2"), {}};
    };
}

class NameLookupTest : public ::testing::Test {
protected:
    // Every thread let go of the gate, and whatever it posted was delivered.
    void Settle(long kept)
    {
        gate->Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return test::OnlyKeptBy(gate, kept); }));
        QCoreApplication::processEvents();
    }

    std::shared_ptr<test::Gate> gate = std::make_shared<test::Gate>();
    std::vector<Answer> answers;
    NameLookup::Done record = [this](const QString& name, const NameLookupResult& result) {
        answers.push_back({name, result});
    };
};

TEST_F(NameLookupTest, OnlyTheLastStartedAnswers)
{
    NameLookup lookup(HeldResolver(gate), record);
    lookup.Start(QStringLiteral("held.example"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Waiting() == 1; }));
    lookup.Start(QStringLiteral("quick.example"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }));
    ASSERT_NO_FATAL_FAILURE(Settle(1));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].name, QStringLiteral("quick.example"));
    EXPECT_EQ(answers[0].result.address, V4("10.0.0.2"));

    // Cancelled, the held one is dropped too; started again it answers.
    gate = std::make_shared<test::Gate>();
    lookup.SetResolver(HeldResolver(gate));
    lookup.Start(QStringLiteral("held.example"));
    lookup.Cancel();
    ASSERT_NO_FATAL_FAILURE(Settle(1));
    EXPECT_EQ(answers.size(), 1u);
    lookup.Start(QStringLiteral("held.again"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].name, QStringLiteral("held.again"));
    EXPECT_EQ(answers[1].result.address, V4("10.0.0.1"));
}

TEST_F(NameLookupTest, ResolverThatThrowsIsAFailedLookup)
{
    NameLookup lookup([](const QString&) -> NameLookupResult { throw std::runtime_error("resolver broke"); }, record);
    lookup.Start(QStringLiteral("any.example"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0].result.address);
    EXPECT_EQ(answers[0].result.error, QStringLiteral("resolver broke"));
}

// The thread outlives the object that started it: its answer goes nowhere.
TEST_F(NameLookupTest, GoesWhileItsThreadStillWaits)
{
    auto lookup = std::make_unique<NameLookup>(HeldResolver(gate), record);
    lookup->Start(QStringLiteral("held.example"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Waiting() == 1; }));
    lookup.reset();
    ASSERT_NO_FATAL_FAILURE(Settle(0));
    EXPECT_TRUE(answers.empty());
}

// Only localhost, from the hosts file: its IPv4 address comes first.
TEST(SystemResolver, FindsLocalhost)
{
    const NameLookupResult found = ResolveWithSystem(QStringLiteral("localhost"));
    ASSERT_TRUE(found.address) << found.error.toStdString();
    EXPECT_EQ(*found.address, *ParseAddress("127.0.0.1"));
}

}  // namespace
}  // namespace quorvane
