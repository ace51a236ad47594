/*
 * Stores the announcer's sentence templates and hands out the set that belongs to an event kind.
 * The caller gets a view of a constant array, picks an index and replaces the name slots itself;
 * nothing is chosen at random or expanded here. Order matters within a set: entry 0 is the plain
 * statement used when no phrase is drawn, and the others add colour. The size written on each
 * array must equal its number of phrases, since missing ones would become empty texts that can
 * still be drawn.
 */
#include "game/log/CommentaryPhrases.h"

#include <array>

namespace tvo {
namespace {

// The announcer's phrases, in their fixed order; [car] and [other] stand for the two
// drivers' names. Spelling is kept exactly as the players know it.

// Kind 0: stalled at the start
constexpr std::array<std::string_view, 9> StalledPhrases{
    "[car] stalled on the grid!",
    "[car] didn't get off the line!",
    "[car] appears to be having trouble finding first gear!",
    "[car]'s engine seems to have failed on the grid!",
    "It looks as though [car] dumped the clutch too quickly!",
    "The rest of the pack is leaving [car] behind!",
    "[car] appears to need an engine restart!",
    "The lights went out, but [car] is sitting still!",
    "[car] is left sitting on the grid!",
};

// Kind 1: flying start
constexpr std::array<std::string_view, 13> FlyingStartPhrases{
    "[car] got a flying start!",
    "[car] absolutely flew off the line!",
    "[car] has leapt from the starting grid!",
    "[car]'s start was perfect!",
    "[car] is already on a charge from the grid!",
    "[car] hooked up perfectly and is tearing off the line!",
    "[car] got a fantastic start!",
    "[car] is off the line unbelievably well!",
    "[car] completely blasted off the grid!",
    "[car] left the grid with zero wheelspin!",
    "[car] rocketed from the line!",
    "[car] accelerates away wonderfully!",
    "[car] just showed what traction control is all about!",
};

// Kind 2: leader
constexpr std::array<std::string_view, 8> LeaderPhrases{
    "[car] is in the lead!",
    "[car] is at the front of the pack!",
    "[car] is out in front!",
    "[car] is leading the group!",
    "All eyes are on [car] as he leads the way!",
    "[car] is holding on to 1st position!",
    "[car] leads the field!",
    "[car] is putting some space between himself and the pack!",
};

// Kind 3: overtake, team-mate set (both cars have the same team name)
constexpr std::array<std::string_view, 8> OvertakeTeamMatesPhrases{
    "[car] has overtaken [other]",
    "Perhaps we're seeing team orders as [car] passes his teamate",
    "[car] just pushed past his own teamate",
    "[car]'s pass shows there's no love lost between those teamates",
    "[car] just trounced his own teamate",
    "Could be team strategy as [car] shoots by [other]",
    "Teamate or not, [car] just whipped by [other]",
    "I'm sure those two will have words later, as [car] passed [other]",
};

// Kind 3: overtake, rival set (different team name)
constexpr std::array<std::string_view, 15> OvertakeRivalsPhrases{
    "[car] has overtaken [other]",
    "[car] just flew by [other]",
    "[car] just rushed past [other]",
    "[car] ripped past [other]",
    "[other] couldn't hold off [car]",
    "[car] screamed by [other]",
    "[car] executed a perfect overtaking maneuver on [other]",
    "[other] could only watch [car] go by",
    "[car] charged past [other]",
    "[car] overpowered [other]",
    "[car] got around [other]",
    "[other] succumbed to [car]",
    "[car] has shot past [other]",
    "[car] dispatched [other] in very short order",
    "[car] is on the attack, passing [other]",
};

// Kind 4: corner overshoot
constexpr std::array<std::string_view, 8> CornerOvershootPhrases{
    "[car] overshot the corner!",
    "[car] just flat-spotted a tire coming out of the corner!",
    "[car] overcooked it coming out of the corner!",
    "Definately a bit of white smoke coming from [car]'s tires!",
    "[car] is absolutely blistering his tires!",
    "[car] must have missed his braking point!",
    "[car]'s tires aren't going to last long with that treatment!",
    "[car] came screeching out of the corner!",
};

// Kind 5: spun out
constexpr std::array<std::string_view, 9> SpunOutPhrases{
    "[car] has spun out!",
    "[car] has lost control!",
    "[car] just 180'd in the middle of the track!",
    "[car]'s tires just let go!",
    "[car] just went into a spin!",
    "[car] had the tail come around!",
    "[car] has ended up pointing the wrong way!",
    "[car] spun 'round, but kept the engine running!",
    "[car] just became a victim to oversteer!",
};

// Kind 6: brake point used
constexpr std::array<std::string_view, 7> BrakePointPhrases{
    "[car] used a brake point!",
    "Notice the glow coming from [car]'s carbon-fibre rotors!",
    "[car] stands on the brakes!",
    "[car] puts those huge brakes to work!",
    "See the brake dust fly from [car]'s car!",
    "[car] brakes hard!",
    "[car] gets unbelievable deceleration from braking!",
};

// Kind 8: fuel point used
constexpr std::array<std::string_view, 5> FuelPointPhrases{
    "[car] used a fuel point!",
    "[car] burned quite a bit of fuel during that powershift!",
    "Shifting like that is going to drain [car]'s fuel!",
    "[car]'s engine revs were off the scale!",
    "[car]'s team will need to recalculate fuel after that shift!",
};

// Kind 9: gear skipping lost
constexpr std::array<std::string_view, 7> GearSkippingLostPhrases{
    "[car] has lost the ability to skip gears!",
    "[car]'s clutch is gone, he can no longer skip gears!",
    "The gearbox in [car]'s is unable to handle skipping gears!",
    "All of [car]'s shifts from now on will have to be sequential!",
    "[car]'s gearbox just made an horrendous sound!",
    "[car]'s gearbox has had all it can take!",
    "Nothing but gentle shifts for [car] from now on!",
};

// Kind 10: engine in danger
constexpr std::array<std::string_view, 8> EngineInDangerPhrases{
    "[car] is in danger of damaging his engine!",
    "[car] is pushing his engine close to the limit!",
    "[car] may have pushed his engine too far!",
    "[car]'s engine may have just sustained damage!",
    "It will be a miracle if [car]'s speed didn't harm the powerplant!",
    "[car]'s engine may be torched after that burst!",
    "[car] might be winding his engine a bit too high!",
    "[car] is putting his engine's reliability to the test!",
};

// Kind 11: engine damage
constexpr std::array<std::string_view, 8> EngineDamagePhrases{
    "[car] has sustained engine damage!",
    "[car] has got nothing but abuse for his engine!",
    "A puff of smoke just emerged from [car]'s engine!",
    "[car]'s engine just made an alarming sound!",
    "[car] is giving his engine more than it can handle!",
    "[car]'s engine can't take much more of that!",
    "[car] will have to ease up or his engine won't last!",
    "[car] momentarily took his engine over the limit!",
};

// Kind 12: road-holding damage
constexpr std::array<std::string_view, 4> RoadHoldingDamagePhrases{
    "[car] has sustained road holding damage!",
    "[car] ran over debris on the track!",
    "[car] just damaged his car by running over debris!",
    "Something lying on the track just damaged [car]'s car!",
};

// Kind 13: collision danger from the side
constexpr std::array<std::string_view, 10> CloseSidePhrases{
    "[car] is in danger of colliding with [other] from the side!",
    "[car] is very close to the side of [other]!",
    "[car] is mere inches from the sidepod of [other]!",
    "[car] is about to sideswipe [other]!",
    "[car] and [other] are uncomfortably close!",
    "[other] is in the path of [car]!",
    "[car] is moving over into [other]!",
    "[car] is precariously close to the side of [other]!",
    "[car] is flirting with danger, next to [other]!",
    "[car] is on the verge of taking [other] out!",
};

// Kind 14: collision danger from behind
constexpr std::array<std::string_view, 10> CloseBehindPhrases{
    "[car] is in danger of colliding with [other] from behind!",
    "[car] is dangerously close to the rear of [other]!",
    "[car] is all over the back end of [other]!",
    "[car] is perilously near [other]'s tail!",
    "[car] is risking contact with [other] from the rear!",
    "[other]'s mirrors are filled with [car]!",
    "[car] is verging on smashing the tail of [other]!",
    "[car] is far too close to the rear of [other]!",
    "[car] is right up [other]'s tailpipes!",
    "[car] is about to drive right through [other]!",
};

// Kind 15: collision danger from the front
constexpr std::array<std::string_view, 8> CloseFrontPhrases{
    "[car] is in danger of colliding with [other] from the front!",
    "[car] is about to take the nose off of [other]'s car!",
    "[car] cut off [other]!",
    "[car] is close to clipping the front of [other]!",
    "[car] just swept across the path of [other]!",
    "[car] made a dangerous move to the front of [other]!",
    "[car] may have just swiped [other]'s front wing!",
    "[car] might have made contact with the front of [other]!",
};

// Kind 16: collision, two names
constexpr std::array<std::string_view, 15> CollisionPhrases{
    "[car] has collided with [other]!",
    "[other] just augered into [car]!",
    "[other] just waylayed [car]!",
    "[other] tapped [car]!",
    "[other] has just assaulted [car]!",
    "[car] has come together with [other]!",
    "[other] bounced off of [car]!",
    "[car] and [other] just had an entanglement!",
    "Contact was just made between [car] and [other]!",
    "[other] just hit [car]!",
    "[other] got a little too close to [car]!",
    "[other] tried to infringe on [car]'s line!",
    "[other] slammed into [car]!",
    "[other] drilled [car]!",
    "[car] and [other] were just involved in a shunt!",
};

// Kind 17: collision, one name
constexpr std::array<std::string_view, 7> CollisionMovingCarPhrases{
    "[car] has collided with another car!",
    "[car] just upped the bodywork budget for this year!",
    "[car] has rammed into another car!",
    "[car] nailed another car!",
    "[car] bumped another car!",
    "[car] just tagged another car!",
    "[car] just trashed another car!",
};

// Kind 18: narrow escape, two names
constexpr std::array<std::string_view, 9> NarrowEscapePhrases{
    "[car] barely avoided a collision with [other]!",
    "I believe [car] left some paint on [other]'s car!",
    "[car] and [other] both got lucky with that close call!",
    "[car] avoided [other] by the narrowest of margins!",
    "Someone call Air Traffic Control for [car] and [other]!",
    "[car] and [other] could have shaken hands during that near miss!",
    "[car] and [other] narrowly averted tragedy!",
    "[other] got out of [car]'s way in the nick of time!",
    "[car] couldn't have been more than 2 inches away from [other]!",
};

// Kind 19: narrow escape, one name
constexpr std::array<std::string_view, 9> NarrowEscapeMovingCarPhrases{
    "[car] barely avoided a collision!",
    "[car] avoided an impact by the smallest of margins!",
    "[car] just used one of his 9 lives!",
    "[car] just demonstrated what fantastic control he has!",
    "[car] managed to escape in one piece!",
    "That was terribly close, but [car] made it look easy!",
    "Somehow [car] came out of that one unscathed!",
    "Now that was close!",
    "I have no doubt those two cars actually touched during that one!",
};

// Kind 20: collision avoided, two names
constexpr std::array<std::string_view, 8> CollisionAvoidedPhrases{
    "[car] avoided a collision with [other]",
    "[car] managed to avoid [other]",
    "[car] kept his distance from [other]",
    "[car] came close to [other] without incident",
    "[car] somehow managed to avoid hitting [other]",
    "[car] circumvented a nasty encounter with [other]",
    "[car] and [other] avoided a nasty entanglement",
    "How [car] kept from hitting [other], we'll never know",
};

// Kind 21: collision avoided, one name
constexpr std::array<std::string_view, 12> CollisionAvoidedMovingCarPhrases{
    "[car] avoided a collision",
    "[car] got out of that scrape unharmed",
    "[car] managed to keep his car in one piece",
    "[car] kept a tense moment from getting much worse",
    "[car] kept himself from railing another car",
    "Give [car] credit for keeping his cool on that one",
    "[car] displayed some nice evasive tactics",
    "A nice demonstration from [car] on keeping out of harm's way",
    "[car] dodged smoothly away from potential harm",
    "[car] deftly kept his car in line",
    "[car] managed to keep all of his paint intact",
    "A dash of brilliant driving just kept [car] from an accident",
};

// Kind 22: maximum speed
constexpr std::array<std::string_view, 14> MaximumSpeedPhrases{
    "[car] is on an absolute rampage!",
    "[car] is screaming along!",
    "[car] is at a break-neck pace!",
    "[car] is on a charge!",
    "I haven't seen speed like [car]'s since the late Valdric!",
    "I've not seen speed like [car]'s since Mornell!",
    "I haven't seen speed like [car]'s since Tavisk!",
    "I've not seen speed like [car]'s since Berrano!",
    "I haven't seen speed like [car]'s since Kestrin!",
    "[car] is sqeezing every ounce out of his engine!",
    "[car] is in top form!",
    "[car] is getting the most from his powerplant!",
    "[car]'s crew have that car tuned perfectly!",
    "Just look at the straight-line speed of [car]'s car!",
};

// Kind 23: bogged down
constexpr std::array<std::string_view, 11> BoggedDownPhrases{
    "It looks as though [car] missed a shift",
    "[car]'s driving is suddenly reminiscent of Oduvar",
    "[car] might have slipped the cutch momentarily",
    "[car] just can't seem to get the power from his car",
    "[car] may have had difficulty finding a gear",
    "The horsepower seems to have dropped from [car]'s car",
    "[car] is going to have to pick up the pace to remain competitive",
    "The wind just went right out of [car]'s sails",
    "That lack of power doesn't bode well for [car]",
    "Judging from the sudden drop in power, [car] may have a problem",
    "[car]'s engine appears to be misfiring",
};

// Kind 30: crash by tire failure
constexpr std::array<std::string_view, 6> TireCrashPhrases{
    "[car] just crashed due to tire failure!",
    "[car] completely lost control coming out of the corner!",
    "[car] blew out a tire and lost it all!",
    "[car]'s tires lost all traction in the corner!",
    "[car]'s tires are shot, ending his day!",
    "[car] just lost a tire and has gone off!",
};

// Kind 31: crash by body damage
constexpr std::array<std::string_view, 4> BodyCrashPhrases{
    "[car] just crashed due to body damage!",
    "[car] detonated during that last contact!",
    "[car] was taken out by another driver!",
    "[car]'s car was just destroyed in that collision!",
};

// Kind 33: crash by blocking
constexpr std::array<std::string_view, 3> BlockingCrashPhrases{
    "[car] just crashed due to blocking!",
    "[car] simply had nowhere to go to avoid that crash!",
    "[car] was taken out by another driver!",
};

// Kind 40: slipstream
constexpr std::array<std::string_view, 7> SlipstreamPhrases{
    "[car] caught a slipstream!",
    "[car] was able to slingshot using another car!",
    "[car] used another car for a bit of extra distance!",
    "[car] benefited by drafting another car!",
    "[car] got a bit of wind-blocking assistance from another car!",
    "[car] utilized the slipstream behind another driver!",
    "A nice bit of aerodynamic assistance for [car]!",
};

// Kind 41: blocked
constexpr std::array<std::string_view, 7> BlockedPhrases{
    "[car] was blocked!",
    "[car] had to use a bit of the car due to blocking!",
    "[car] just found his path blocked!",
    "[car] can't find a clear path through traffic!",
    "[car] was unable to find a gap in the cars ahead!",
    "Nothing but a wall of cars in front of [car]!",
    "[car] can't find any daylight, just the tails of other cars!",
};

// Kind 45: quick pit stop
constexpr std::array<std::string_view, 6> QuickPitStopPhrases{
    "[car] had a quick pit stop!",
    "[car]'s pit stop was sensationally quick!",
    "[car]'s crew got him on his way in phenomenal time!",
    "[car]'s crew got it all perfect on that stop!",
    "[car]'s crew just demostrated a textbook pit stop!",
    "[car]'s crew ought to give lessons with stops like that!",
};

// Kind 46: slow pit stop
constexpr std::array<std::string_view, 8> SlowPitStopPhrases{
    "[car] had a slow pit stop",
    "[car] just suffered an awful pit stop",
    "[car]'s crew appeared to have difficulty on that pit stop",
    "There seemed to be some confusion in [car]'s pit",
    "[car]'s crew appeared to be searching for the right tires",
    "What a dreadful pit stop for [car]",
    "Not the best of stops for [car]",
    "There appeared to be trouble disengaging the fuel hose during [car]'s stop",
};

// Arrays of different lengths are different types, so the length is deduced here and each set
// comes out as the same span type. Pass only the static arrays above: the span doesn't own the
// phrases and would dangle after a temporary array.
template <std::size_t N>
std::span<const std::string_view> asSpan(const std::array<std::string_view, N>& phrases)
{
    return {phrases.data(), phrases.size()};
}

} // namespace

// The set argument matters for Overtake alone; other kinds ignore it, so their callers may pass
// either value. The result stays valid for the whole run. Its size is the number of phrases a draw
// may choose from, and an empty result means that the kind has nothing to say.
std::span<const std::string_view> commentaryPhrases(CommentaryKind kind, OvertakeSet set)
{
    using K = CommentaryKind;
    // There is no default label, so a compiler that checks enum switches can report a kind that
    // isn't handled. A new kind with phrases needs a case here and a row in the log usage table,
    // and also an entry in namesOtherCar if its phrases use [other].
    switch (kind) {
    // Nine phrases, so a draw may use indexes 0 to 8. Without a draw the text is index 0, "[car]
    // stalled on the grid!".
    case K::Stalled: return asSpan(StalledPhrases);
    // Some templates put 's directly after the slot. Only the slot is replaced, so "[car]'s start
    // was perfect!" becomes "Car A's start was perfect!" for a driver stored as Car A.
    case K::FlyingStart: return asSpan(FlyingStartPhrases);
    // No gap is passed in, so the phrase about putting space between the leader and the pack can
    // be drawn however small the lead is.
    case K::Leader: return asSpan(LeaderPhrases);
    case K::Overtake:
        // Both sets begin with "[car] has overtaken [other]", so with StandardInfo the team names
        // make no difference. With a draw, team mates get one of 8 phrases and rivals one of 15.
        // Neither set has end marks: the log row adds "!" or " for the lead!", and a mark stored
        // here would be doubled.
        return set == OvertakeSet::TeamMates ? asSpan(OvertakeTeamMatesPhrases) : asSpan(OvertakeRivalsPhrases);
    // These phrases blame the tires, the braking point or the exit of the corner, and they carry
    // their own exclamation mark, so the row adds only blanks and apostrophes.
    case K::CornerOvershoot: return asSpan(CornerOvershootPhrases);
    // One phrase says the engine was kept running, so the set suits a car that stays in the race.
    // Its log row is likewise filed under Comments and not under Retirement.
    case K::SpunOut: return asSpan(SpunOutPhrases);
    // This is the one kind whose log row has no apostrophes, so its phrases appear bare after 20
    // blanks.
    case K::BrakePoint: return asSpan(BrakePointPhrases);
    // Three of the five phrases speak of a shift and one of engine revs, so this set fits fuel
    // spent by changing gear. For any other use of fuel, a drawn phrase could give the wrong
    // cause.
    case K::FuelPoint: return asSpan(FuelPointPhrases);
    // Several phrases say "from now on" or "no longer", so they suit a lasting loss. Using the
    // kind for a single refused shift would mislead the player.
    case K::GearSkippingLost: return asSpan(GearSkippingLostPhrases);
    // Announces a risk whose outcome is still open; the first phrase says only "in danger". The
    // log files it under PossibleEngineDamage, apart from damage that has really happened.
    case K::EngineInDanger: return asSpan(EngineInDangerPhrases);
    // Reports damage as a fact in its first phrase. Some drawn phrases, such as the alarming
    // sound, are close in tone to those for an engine in danger, so the entry type EngineWear is
    // the surer way to tell the two events apart.
    case K::EngineDamage: return asSpan(EngineDamagePhrases);
    // With four phrases a draw repeats itself often. Three of them blame something lying on the
    // track, so the set fits damage from road hazards.
    case K::RoadHoldingDamage: return asSpan(RoadHoldingDamagePhrases);
    // The first phrases of the three danger sets differ only in their last words: "from the side",
    // "from behind" and "from the front". Drawn phrases can lose the direction, as "[car] and
    // [other] are uncomfortably close!" does.
    case K::CloseSide: return asSpan(CloseSidePhrases);
    // Here [car] is the car behind and [other] the one ahead. Swapping the two car numbers would
    // turn the meaning round, for instance in the phrase about mirrors filled with [car].
    case K::CloseBehind: return asSpan(CloseBehindPhrases);
    // Here [car] is in front and cuts across [other]. Some phrases say that contact may have been
    // made, yet the kind is logged as a possible collision only.
    case K::CloseFront: return asSpan(CloseFrontPhrases);
    // All 15 phrases name both cars. In ten of them [other] is the one that acts, as in "[other]
    // slammed into [car]!", while the first says that [car] collided with [other]. The order of
    // the two cars therefore decides who seems to be at fault.
    case K::Collision: return asSpan(CollisionPhrases);
    // The second car is just "another car" or isn't mentioned, so this set works when only one
    // name is to be given. It needs no [other] name, which is why namesOtherCar answers false for
    // it.
    case K::CollisionMovingCar: return asSpan(CollisionMovingCarPhrases);
    // Each phrase names both cars, so a missing second car yields no commentary at all instead of
    // a sentence with a gap.
    case K::NarrowEscape: return asSpan(NarrowEscapePhrases);
    // The last two of the nine phrases contain no slot. They come out unchanged, and the reader
    // can't learn from the text alone which car was meant.
    case K::NarrowEscapeMovingCar: return asSpan(NarrowEscapeMovingCarPhrases);
    // These phrases have no end mark, and the log row adds one for overtakes only. The row
    // therefore reads 'Car A avoided a collision with Car B', without an exclamation mark.
    case K::CollisionAvoided: return asSpan(CollisionAvoidedPhrases);
    // Twelve phrases with [car] alone, also without an end mark. The calmer punctuation sets an
    // avoided collision apart from a narrow escape, whose phrases end in an exclamation mark.
    case K::CollisionAvoidedMovingCar: return asSpan(CollisionAvoidedMovingCarPhrases);
    // All 14 phrases can appear in either commentary style, because this kind is drawn even with
    // StandardInfo. The first phrase has no special standing here, unlike in most sets.
    case K::MaximumSpeed: return asSpan(MaximumSpeedPhrases);
    // The other kind that is drawn in either style, so each of its 11 phrases must make sense to
    // players who chose plain information. None has an end mark.
    case K::BoggedDown: return asSpan(BoggedDownPhrases);
    // The second and fourth phrases place the crash in or just after a corner, so the set fits
    // tires that fail while cornering.
    case K::TireCrash: return asSpan(TireCrashPhrases);
    // The third phrase, "[car] was taken out by another driver!", also stands in the blocking set.
    // Code that needs the cause of a crash must keep the kind and can't read it back from the
    // text.
    case K::BodyCrash: return asSpan(BodyCrashPhrases);
    // With three phrases this is the smallest set: a draw has indexes 0 to 2, and the caller's
    // clamp would bring a 3 back to 2.
    case K::BlockingCrash: return asSpan(BlockingCrashPhrases);
    // The phrases mention "another car" or "another driver" but never its name, so the number of
    // the car giving the slipstream is neither needed nor read.
    case K::Slipstream: return asSpan(SlipstreamPhrases);
    // The first phrase gives only the fact. The second adds that the car had to be used up a
    // little, a cost that the log shows with the Penalty icon.
    case K::Blocked: return asSpan(BlockedPhrases);
    // Six phrases, each with its exclamation mark; the log gives them the GoodOutcome icon.
    case K::QuickPitStop: return asSpan(QuickPitStopPhrases);
    // The counterpart of the quick stop, but without end marks. One phrase mentions tires and
    // another the fuel hose as the trouble; both are colour only, since no cause is passed in.
    case K::SlowPitStop: return asSpan(SlowPitStopPhrases);
    }
    // Reached by kinds that have no case above. The caller tests for the empty span before it
    // draws, so such a kind gives an empty text and uses no random number.
    return {};
}

} // namespace tvo
