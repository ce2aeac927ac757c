// Every booster and hero move. Each mode gives them its own effects. The numbers are stored in the player's
// record, so new members go at the end.
#pragma once

namespace nine {

enum class ItemGameType {
None, MoreTime, SpeedBooster, Shield, Smaller, Gun, Banana, Hulk, SuperPower, Freeze, Scan, Drone, Fly, Thor, Katana, Tumble, Tongue, LongPunch, LuffyPower, ContinuousPunch, PullBody, MetalFinger, ThrowKunai, NinjaTele, CandyKunai, NinjaClone, NinjaPullBody, HulkStone, HulkRun, EatCandy, HulkPower, HulkJump, LaserShoot, LaserCandy, BazokaTug, IronmanFly, SilkShoot, SilkCandy, SilkPullBody, Rasengan, LuffyGatlingGun, IronmanShockware, HulkShockware, GokuTele, GokuSaiyan, GokuFly, HammerThrow, HammerThunder, HammerFly, HammerCandy, ShurikenThrow, BatmanFly, Kame, ThorLightning, BatmanGunRocket, HuggyBlack, BatmanBoomThrow, CapShield, CapThrow, FlashRun, FlashRunPunch,
};

inline constexpr int kItemGameTypeCount = int(ItemGameType::FlashRunPunch) + 1;

}  // namespace nine
