/*
 * Starting a built-in server on a port already taken must point the settings at the first one,
 * where the bot becomes player 2.
 */
#include "support/RoomGame.h"

namespace ct {
namespace {

TEST(BuiltInServer, ASecondGameOnTheMachineMeetsTheFirstOnItsServer) {
    RoomGame first;
    first.Host();
    const int port = Address::Parse(first.ServerAddress())->port;
    Services::Settings().server.clear();
    const std::unique_ptr<Server> standby = StartBuiltInServer(port);
    Bot second(Services::Settings().server);
    second.JoinAnyRoom();
    EXPECT_EQ(second.number, 2);
}

}  // namespace
}  // namespace ct
