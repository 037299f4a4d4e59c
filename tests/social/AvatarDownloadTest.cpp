#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "social/SocialManager.h"
#include "social/avatars/AvatarFolder.h"
#include "support/OnlineFixture.h"
#include "support/PlantedLinks.h"
#include "upgrade/SaveManager.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace testing;
using namespace std::chrono_literals;

class AvatarDownloadTest : public OnlineFixture {
protected:
    // Matches the whole path and keeps the order in which the requests were recorded, on which
    // ElementsAre relies below.
    [[nodiscard]] std::vector<ServiceModel::Parameters> requestsTo(const std::string& path) const
    {
        std::vector<ServiceModel::Parameters> found;
        for (const auto& [each, parameters] : service.network().requests) {
            if (each == path)
                found.push_back(parameters);
        }
        return found;
    }
};

TEST_F(AvatarDownloadTest, BothSizesAreStoredAndGoodForThreeDays)
{
    // The links sit at the temporary names of both downloads. Writing through one of them would
    // change what it points to, which areUntouched() would show.
    PlantedLinks links;
    for (const char* name : {"2_avatar.jpg.tmp", "large_2_avatar.jpg.tmp"})
        links.plantAt(dataFolder() / name);
    service.addFriend("2", {.name = "Ada", .best = 5});
    boot();
    logIn();
    SocialManager::instance->loadFriendAvatars();
    SocialManager::instance->loadScores(false, false, true);
    runOnline(0.2f);

    const auto asks = [](const char* size, const char* type) {
        return ServiceModel::Parameters{{"redirect", "0"}, {"width", size}, {"height", size}, {"type", type}};
    };
    EXPECT_THAT(requestsTo("2/picture"), ElementsAre(asks("200", "large"), asks("100", "small")));
    // A JPEG file starts with these two bytes, so an error page or an empty file would not pass.
    for (const char* name : {"2_avatar.jpg", "large_2_avatar.jpg"})
        EXPECT_THAT(engine::readFile(dataFolder() / name), Optional(StartsWith("\xFF\xD8"))) << name;
    EXPECT_TRUE(links.areUntouched());

    // The first wait ends a minute short of 72 hours and adds no request; the next minute
    // completes them and adds one. It is one and not two because loadScores(), which asks for the
    // small picture, is not called again.
    for (const auto& [wait, requests] : {std::pair{72h - 1min, 2}, std::pair{1min, 3}}) {
        advanceClock(wait);
        SocialManager::instance->loadFriendAvatars();
        runOnline(0.2f);
        EXPECT_THAT(requestsTo("2/picture"), SizeIs(requests));
    }
}

TEST_F(AvatarDownloadTest, UnsafeIdsAndBadDownloadsLeaveNothingAndHoldUpNobody)
{
    const std::string hugePath = dataFolder() / "huge.png";
    // Wide but small in bytes, so only its dimensions can get it rejected. The heavy picture below
    // is the reverse: 8 by 8 pixels, followed by three million bytes of padding.
    ASSERT_TRUE(engine::Image({3000, 8}).save(hugePath));
    const std::string smallPath = dataFolder() / "small.png";
    ASSERT_TRUE(engine::Image({8, 8}).save(smallPath));
    service.editNetwork([&](StandInService::Network& network) {
        // The first two ids would change the path or the query if put into an address as they are.
        // The good one comes last, to show that the bad ones before it do not stop the loader.
        network.friends = {"../escape", "me?x=", "page", "huge", "heavy", "good"};
        network.pictures = {{"page", "<html></html>"},
                            {"huge", *engine::readFile(hugePath)},
                            {"heavy", *engine::readFile(smallPath) + std::string(3'000'000, 'x')}};
    });
    boot();
    logIn();
    SocialManager::instance->loadFriendAvatars();
    runOnline(0.5f);

    std::vector<std::string> stored;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder())) {
        if (file.path().extension() == ".jpg")
            stored.push_back(file.path().filename());
    }
    EXPECT_THAT(stored, UnorderedElementsAre("large_good_avatar.jpg", "large_1001_avatar.jpg"));
    // The file name is also the key in the save, and a rejected picture must leave no entry there
    // either.
    for (const std::string id : {"page", "huge", "heavy"})
        EXPECT_EQ(SaveManager::instance->getString("large_" + id + "_avatar.jpg"), "") << id;
    EXPECT_THAT(requestsTo("me"), SizeIs(2)) << "the login and the profile, and nothing that an id smuggled in";
    // The first id would put this text into the log if its picture were requested.
    EXPECT_FALSE(diagnostics.hasLogged("escape/picture"));
}

TEST_F(AvatarDownloadTest, FriendsWhoComeWhileTheirLoaderIsAtWorkWaitForTheNextOne)
{
    service.addFriend("2", {.name = "Ada"});
    boot();
    logIn();
    // The friend list arrived while the player's own picture was on its way.
    EXPECT_TRUE(exists(dataFolder() / "large_1001_avatar.jpg"));
    EXPECT_THAT(requestsTo("2/picture"), IsEmpty());

    // A fresh call picks up the friend whom the first loader passed over.
    SocialManager::instance->loadFriendAvatars();
    runOnline(0.2f);
    EXPECT_TRUE(exists(dataFolder() / "large_2_avatar.jpg"));
}

TEST_F(AvatarDownloadTest, AHugeFriendListIsTakenOnlyAsFarAsItWasAskedFor)
{
    service.editNetwork([](StandInService::Network& network) {
        // These are 100,000 friends with ids from 2 on. The first 5000 are kept in order, so the
        // last id is 2 + 4999 = 5001.
        for (int id = 2; id < 100'002; ++id)
            network.friends.push_back(std::to_string(id));
    });
    boot();
    logIn();
    EXPECT_EQ(SocialManager::instance->getFriendsAmount(), 5000);
    EXPECT_EQ(SocialManager::instance->getFriends().back().id, "5001");
}

TEST_F(AvatarDownloadTest, ThePicturesStayWithinTheirBudgetByLosingTheOldest)
{
    const auto place = [&](const std::string& name, std::uintmax_t bytes, std::chrono::minutes age) {
        const std::filesystem::path path = dataFolder() / name;
        std::ofstream(path).put('x');
        std::filesystem::resize_file(path, bytes); // Sparse: it takes no room on the disk.
        // Set last, because writing and resizing would each move the time back to now.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    };
    // Together with the recent picture this fills the budget exactly, so the player's own picture
    // from the login goes over it, and losing this one makes enough room.
    place("large_old_avatar.jpg", AvatarFolder::BUDGET_BYTES - 1000, 60min);
    place("recent_avatar.jpg", 1000, 1min);
    // The oldest file, and as large as the whole budget. If it counted, the recent picture would
    // have to go as well.
    place("notes.txt", AvatarFolder::BUDGET_BYTES, 120min);
    boot();
    logIn();

    EXPECT_TRUE(exists(dataFolder() / "large_1001_avatar.jpg"));
    EXPECT_FALSE(exists(dataFolder() / "large_old_avatar.jpg"));
    EXPECT_TRUE(exists(dataFolder() / "recent_avatar.jpg"));
    EXPECT_TRUE(exists(dataFolder() / "notes.txt")) << "only pictures are given up";
}

TEST_F(AvatarDownloadTest, APictureThatCannotBeWrittenIsLogged)
{
    // A directory under the picture's own name cannot be replaced by a file, whatever rights the
    // test runs with.
    std::filesystem::create_directory(dataFolder() / "large_1001_avatar.jpg");
    boot();
    logIn();
    EXPECT_TRUE(diagnostics.hasLogged("avatar could not be written"));
}
