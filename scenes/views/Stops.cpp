// The stops along the ship's course, two a hop: a story event in open space,
// then the planet travelled to, with its store and perhaps a shop-keeper or a
// hunting trip, as the planet chosen on the map holds. The last planet's stop
// is the voyage's end.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/files/Resources.h"
#include "game/crew/DialogLine.h"
#include "game/crew/EmptyLabelFallback.h"
#include "game/crew/randomName.h"
#include "game/crew/randomWord.h"
#include "game/encounters/EncounterWords.h"
#include "game/encounters/store3.h"
#include "game/encounters/store4.h"
#include "game/encounters/store5.h"
#include "game/encounters/store6.h"
#include "game/encounters/store7.h"
#include "game/encounters/store8.h"
#include "game/encounters/store9.h"
#include "game/starmap/LegPlanner.h"
#include "game/voyage/Difficulty.h"
#include "game/voyage/EventDeal.h"
#include "game/voyage/StoppingPoint.h"
#include "game/voyage/StoreReturn.h"
#include "game/voyage/StoppingStore.h"
#include "game/voyage/Store.h"
#include "scenes/content/Content.h"
#include "scenes/kit/Meshes.h"
#include "scenes/views/ProgramViews.h"
#include "scenes/kit/SceneKit.h"
#include "engine/behaviours/SwitchOffAfterStart.h"
#include "engine/behaviours/SwitchWhen.h"
#include "scenes/content/Tuning.h"
#include "scenes/kit/Ui.h"

namespace starhop::program {

using content::Encounter;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;
using namespace tuning;

namespace {

float StopZ(int stop) { return kStopSpacing * static_cast<float>(stop); }

// A stop's trigger, on the course at the stop's distance.
GameObject& StopVolume(const std::string& name, int stop) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = {0, 0, StopZ(stop)};
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {kStopWidth, kStopWidth, kStopDepth};
    return object;
}

// A pop-up: a hidden canvas with a panel between the status display's bars.
GameObject& PopupPanel(engine::Canvas& canvas, const std::string& name) {
    GameObject& panel = ui::Panel(canvas.gameObject(), name + " Panel", ui::Full()).gameObject();
    // On a tall screen the pop-up takes the lower part, the thumb's reach,
    // and leaves the ship in sight above it; on a wide one it is wide
    // enough for an owner's longest words at the largest text size.
    ui::Orient(panel, ui::Between({0.5f, 0}, {0.5f, 1}, {-460, 130}, {-460, 106}),
               ui::Between({0, 0}, {1, 0.66f}, {12, 130}, {12, 0}));
    return panel;
}

// "<role> <a random name>" under an event's title, for the one the event meets.
engine::Text& PersonLine(GameObject& page, const std::string& name) {
    GameObject& line = ui::Node(page, name + " Person", ui::Top(34, 66, 28));
    engine::Text& role = ui::Label(line, name + " Person Role", ui::Between({0, 0}, {0.5f, 1}, {0, 0}, {6, 0}), "",
                                   ui::kBodySize, TextAnchor::MiddleRight, ui::kDim);
    engine::Text& who = ui::Label(line, name + " Person Name", ui::Between({0.5f, 0}, {1, 1}, {6, 0}, {0, 0}), "",
                                  ui::kBodySize, TextAnchor::MiddleLeft, ui::kAccent);
    randomName& naming = who.gameObject().AddComponent<randomName>();
    naming.randomNameText = who;
    naming.firstName = encounter_words::FirstNames();
    naming.secondName = encounter_words::SecondNames();
    EmptyLabelFallback& fallback = who.gameObject().AddComponent<EmptyLabelFallback>();
    fallback.Label = who;
    fallback.Fallback = "someone who gives no name";
    return role;
}

EventPop& MakeEvent(Wiring& w, GameObject& owner) {
    EventPop& pop = owner.AddComponent<EventPop>();
    pop.MiniGameAstorids = w.asteroidCamera;
    pop.HuntingGameCamera = w.huntingCamera;
    pop.ShipCamera = w.shipCamera;
    pop.StartGame = w.asteroidStart;
    return pop;
}

// An event's page: its title, person (where its cards may meet someone),
// story and costs, and its two buttons, all filled by the card the voyage
// deals it. Returns the accept button; `decline` is the other way out, shown
// when the card has one.
engine::Button& EventPage(Wiring& w, GameObject& owner, GameObject& page, const std::string& name, bool meetsSomeone,
                          EventDeal*& deal, engine::Button*& decline) {
    engine::Text& title = ui::Label(page, name + " Title", ui::Top(50, 16, 24), "", ui::kHeadingSize,
                                    TextAnchor::MiddleCenter, ui::kAccent);
    title.bold = true;
    engine::Text* role = meetsSomeone ? &PersonLine(page, name) : nullptr;
    // The story takes the room the costs leave it: one line of costs on a
    // wide screen, two on a narrow one.
    const float storyTop = meetsSomeone ? 108.0f : 72.0f;
    engine::Text& story = ui::Label(page, name + " Story", ui::Full(), "", ui::kBodySize, TextAnchor::UpperLeft);
    ui::Orient(story.gameObject(), ui::Between({0, 0}, {1, 1}, {28, 128}, {28, storyTop}),
               ui::Between({0, 0}, {1, 1}, {28, 160}, {28, storyTop}));
    engine::Text& costs = ui::Label(page, name + " Costs", ui::Full(), "", ui::kBodySize, TextAnchor::MiddleCenter,
                                    ui::kDanger);
    ui::Orient(costs.gameObject(), ui::Bottom(34, 84, 24), ui::Bottom(70, 82, 24));
    EventPop& take = MakeEvent(w, owner);
    take.UIStorytext = story;
    if (!w.asteroidEvent) w.asteroidEvent = take;
    EventPop& other = MakeEvent(w, ui::Node(owner, name + " Other Way", ui::Full()));
    other.UIStorytext = story;  // both tell the one story
    GameObject& buttons = ui::Node(page, name + " Buttons", ui::Bottom(ui::kButtonHeight, 16, 24));
    engine::Button& accept = ui::MakeButton(buttons, name + " Accept", ui::Column(0, 2, 16), "");
    accept.AddListener(engine::Action(take, &EventPop::EventHappens));
    decline = &ui::MakeButton(buttons, name + " Decline", ui::Column(1, 2, 16), "");
    decline->AddListener(engine::Action(other, &EventPop::EventHappens));

    deal = &owner.AddComponent<EventDeal>();
    deal->Take = take;
    deal->Other = other;
    deal->Title = title;
    deal->Story = story;
    deal->Costs = costs;
    deal->AcceptCaption = ui::CaptionOf(accept);
    deal->DeclineCaption = ui::CaptionOf(*decline);
    deal->DeclineButton = decline->gameObject();
    if (role) {
        deal->Person = role->gameObject().transform().parent()->gameObject();
        deal->PersonRole = *role;
    }
    deal->CrewUnwell = [] { return ShipmatesStats1::IsSick() || ShipmatesStats2::IsSick(); };
    deal->CostScale = Difficulty::CostScale(Difficulty::Current());
    // A drone card starts the fight in the ship view itself.
    const engine::Ref<EventDeal> dealt(*deal);
    accept.AddListener([dealt, fight = w.droneFight] {
        if (dealt->Card.game == content::MiniGame::Drone) fight->Begin();
    });
    return accept;
}

EventDeal& BuildSpaceEvent(Wiring& w, int hop) {
    const std::string name = "Event " + std::to_string(hop);
    const int stop = kStopsPerHop * hop - 1;
    GameObject& volume = StopVolume(name + " Stop", stop);
    kit::MeshObject(name + " Beacon", meshes::Octahedron(), "Unlit", {1.0f, 0.8f, 0.35f, 1.0f},
                    {0, 11, StopZ(stop) + 60}, {4, 6, 4});

    engine::Canvas& canvas = ui::MakeCanvas(name + " Popup", 10, false);
    StoppingPoint& point = volume.AddComponent<StoppingPoint>();
    point.StorePopout = canvas.gameObject();
    GameObject& panel = PopupPanel(canvas, name);
    engine::Button* decline = nullptr;
    EventDeal* deal = nullptr;
    engine::Button& accept = EventPage(w, canvas.gameObject(), panel, name, true, deal, decline);
    accept.AddListener(engine::Action(point, &StoppingPoint::StorePopdown));
    decline->AddListener(engine::Action(point, &StoppingPoint::StorePopdown));
    w.popups.push_back(canvas);
    return *deal;
}

// The labels an encounter screen composes into.
struct EncounterLabels {
    engine::Text* location = nullptr;
    engine::Text* description = nullptr;
    engine::Text* talkCaption = nullptr;
    engine::Text* dialogue = nullptr;
    engine::Text* extraLine = nullptr;  // the pirate warning's second place
};

// The talk page's controls: the way in from the greeting, the skip and the
// way back.
struct TalkControls {
    engine::Button* talk = nullptr;
    engine::Button* skip = nullptr;
    engine::Button* back = nullptr;
};

// The letters of the owner's words follow one another this many seconds apart.
constexpr float kRevealSeconds = 0.03f;

// The screen sits on the dialogue label's own object, so that its reveal
// writes into the dialogue. It composes at the voyage's start, is then held
// (switched off by `hold`, which pauses its reveal on the first letter) and
// talks only while its page is open: the owner starts speaking when the
// player asks, and a skip shows the rest at once.
template <class Screen>
Screen& Compose(const EncounterLabels& labels, const TalkControls& controls, engine::SwitchOffAfterStart& hold) {
    engine::Text& dialogue = *labels.dialogue;
    Screen& screen = dialogue.gameObject().AddComponent<Screen>();
    screen.store7LocationName = *labels.location;
    screen.storeDescription = *labels.description;
    screen.store7TalkButton = *labels.talkCaption;
    screen.storeOwnerDialogue = dialogue;
    if (labels.extraLine) screen.store7Text = *labels.extraLine;
    screen.delay = kRevealSeconds;
    hold.Targets.push_back(screen);

    const engine::Ref<Screen> talking(screen);
    const engine::Ref<engine::Text> words(dialogue);
    dialogue.enabled = false;
    auto open = [talking, words](bool shown) {
        return [talking, words, shown] {
            talking->enabled = shown;
            words->enabled = shown;
        };
    };
    controls.talk->AddListener(open(true));
    controls.back->AddListener(open(false));
    controls.skip->AddListener(engine::Action(screen, &Screen::SkipToNextText));
    controls.skip->AddListener([talking, words] { words->text = talking->fullText; });
    engine::ButtonWhen& skipping = controls.skip->gameObject().AddComponent<engine::ButtonWhen>();
    skipping.Target = *controls.skip;
    skipping.Condition = [talking, words] { return words->text != talking->fullText; };
    return screen;
}

void AddEncounter(Encounter encounter, const EncounterLabels& labels, const TalkControls& controls,
                  engine::SwitchOffAfterStart& hold) {
    switch (encounter) {
        case Encounter::Raided:
            controls.talk->AddListener(
                engine::Action(Compose<store3>(labels, controls, hold), &store3::LargeAniamlScreen));
            break;
        case Encounter::Family: Compose<store4>(labels, controls, hold); break;
        case Encounter::Ghost: Compose<store5>(labels, controls, hold); break;
        case Encounter::Greenhouse: Compose<store6>(labels, controls, hold); break;
        case Encounter::Pirates: Compose<store7>(labels, controls, hold); break;
        case Encounter::Ruined: Compose<store8>(labels, controls, hold); break;
        case Encounter::Shotgun: Compose<store9>(labels, controls, hold); break;
    }
}

// One resource's lines on the trade page: stock and price, then the amount
// chosen and the purchase.
void TradeLines(GameObject& page, const std::string& name, float inset, Store& store,
                engine::Ref<engine::Text>& stock, engine::Ref<engine::Text>& price, engine::Ref<engine::Text>& amount,
                void (Store::*less)(), void (Store::*more)(), void (Store::*buy)()) {
    GameObject& info = ui::Node(page, name + " Info", ui::Top(32, inset, 24));
    ui::Label(info, name + " Caption", ui::Column(0, 3, 8), name, ui::kBodySize, TextAnchor::MiddleLeft, ui::kAccent)
        .bold = true;
    stock = ui::Label(info, name + " Stock", ui::Column(1, 3, 8), "", ui::kSmallSize, TextAnchor::MiddleCenter, ui::kDim);
    price = ui::Label(info, name + " Price", ui::Column(2, 3, 8), "", ui::kBodySize, TextAnchor::MiddleRight);
    GameObject& controls = ui::Node(page, name + " Controls", ui::Top(ui::kButtonHeight, inset + 36, 24));
    ui::MakeButton(controls, "Less " + name, ui::Column(0, 4, 12), "-", 30.0f).AddListener(engine::Action(store, less));
    amount = ui::Label(controls, name + " Amount", ui::Column(1, 4, 12), "", 28.0f);
    ui::MakeButton(controls, "More " + name, ui::Column(2, 4, 12), "+", 30.0f).AddListener(engine::Action(store, more));
    ui::MakeButton(controls, "Buy " + name, ui::Column(3, 4, 12), "Buy").AddListener(engine::Action(store, buy));
}

// Listeners that turn from one page of a pop-up to another.
void Turn(engine::Button& button, GameObject& from, GameObject& to) {
    button.AddListener(ui::ShowObject(from, false));
    button.AddListener(ui::ShowObject(to, true));
}

// A planet's stop. What it holds follows the planet chosen for its leg
// (LegPlanner): every stop has a shop-keeper, a store and a hunting trip
// built, and the planner shows what the planet has and prices the store.
LegPlanner::Leg BuildPlanetStore(Wiring& w, int hop, engine::SwitchOffAfterStart& hold, randomWord& greetings) {
    const std::string name = "Planet " + std::to_string(hop);
    GameObject& volume = StopVolume(name + " Stop", kStopsPerHop * hop);
    w.planetStops.push_back(volume);

    engine::Canvas& canvas = ui::MakeCanvas(name + " Popup", 10, false);
    GameObject& owner = canvas.gameObject();
    StoppingStore& stop = volume.AddComponent<StoppingStore>();
    stop.StorePopout = owner;
    GameObject& panel = PopupPanel(canvas, name);
    LegPlanner::Leg leg;

    // The store's name heads every page; the pages share the room below it.
    const Encounter encounter = content::TraderAt(hop);
    EncounterLabels labels;
    labels.location = &ui::Label(panel, name + " Location", ui::Top(84, 8, 24), "", 28.0f, TextAnchor::MiddleCenter,
                                 ui::kAccent);
    labels.location->bold = true;
    leg.location = *labels.location;
    GameObject& body = ui::Node(panel, name + " Pages", ui::Between({0, 0}, {1, 1}, {0, 0}, {0, 96}));
    GameObject& greeting = ui::Node(body, name + " Greeting", ui::Full());
    GameObject& talkPage = ui::Node(body, name + " Talk", ui::Full());
    GameObject& tradePage = ui::Node(body, name + " Trade", ui::Full());
    talkPage.SetActive(false);
    tradePage.SetActive(false);

    // The greeting: dock control's hail (two lines on a wide screen, three
    // on a narrow one), what the store looks like, and the ways in.
    engine::Text& hail = ui::Label(greeting, name + " Hail", ui::Full(), "", ui::kSmallSize, TextAnchor::UpperLeft,
                                   ui::kDim);
    ui::Orient(hail.gameObject(), ui::Top(58, 0, 28), ui::Top(88, 0, 28));
    DialogLine& hailing = hail.gameObject().AddComponent<DialogLine>();
    hailing.Lines = greetings;
    hailing.Label = hail;
    hailing.Fallback = "Dock control waves you in.";
    GameObject& about = ui::Node(greeting, name + " About", ui::Full());
    ui::Orient(about, ui::Between({0, 0}, {1, 1}, {28, 150}, {28, 62}), ui::Between({0, 0}, {1, 1}, {28, 150}, {28, 92}));
    const bool pirates = encounter == Encounter::Pirates;
    // The pirates' warning is overheard below the description.
    labels.description = &ui::Label(about, name + " Description", pirates ? ui::Top(84) : ui::Full(), "",
                                    ui::kBodySize, TextAnchor::UpperLeft);
    leg.description = *labels.description;
    if (pirates)
        labels.extraLine = &ui::Label(about, name + " Overheard", ui::Between({0, 0}, {1, 1}, {0, 0}, {0, 90}), "",
                                      ui::kSmallSize, TextAnchor::UpperLeft, ui::kDim);

    // The owner's words sit beside the talk page rather than on it: the
    // screen on their object must be awake from the start to compose.
    labels.dialogue = &ui::Label(body, name + " Dialogue", ui::Between({0, 0}, {1, 1}, {28, 82}, {28, 0}), "",
                                 ui::kBodySize, TextAnchor::UpperLeft);
    TalkControls controls;
    controls.talk = &ui::MakeButton(greeting, name + " Talk To", ui::Bottom(ui::kButtonHeight, 86, 24), "");
    labels.talkCaption = &ui::CaptionOf(*controls.talk);
    GameObject& talkButtons = ui::Node(talkPage, name + " Talk Buttons", ui::Bottom(ui::kButtonHeight, 16, 24));
    controls.skip = &ui::MakeButton(talkButtons, name + " Skip", ui::Column(0, 2, 16), "Skip");
    controls.back = &ui::MakeButton(talkButtons, name + " Talk Back", ui::Column(1, 2, 16), "Back");
    Turn(*controls.talk, greeting, talkPage);
    Turn(*controls.back, talkPage, greeting);
    AddEncounter(encounter, labels, controls, hold);
    leg.talkTo = controls.talk->gameObject();

    GameObject& actions = ui::Node(greeting, name + " Actions", ui::Bottom(ui::kButtonHeight, 16, 24));
    Turn(ui::MakeButton(actions, name + " Shop", ui::Column(0, 3, 16), "Trade"), greeting, tradePage);
    engine::Button& leave = ui::MakeButton(actions, name + " Leave", ui::Column(2, 3, 16), "Leave");
    leave.AddListener(engine::Action(stop, &StoppingStore::StorePopdown));

    // The store itself, off until its leg is dealt, so that it draws its
    // prices from the bounds of the planet chosen.
    GameObject& holder = GameObject::Create(name + " Store");
    holder.SetActive(false);
    Store& store = holder.AddComponent<Store>();
    leg.store = store;
    ui::Label(tradePage, name + " Trade Title", ui::Top(34, 0, 24), "Supplies: 10 points of fuel or food a unit",
              ui::kBodySize, TextAnchor::MiddleCenter, ui::kDim);
    GameObject& purse = ui::Node(tradePage, name + " Purse", ui::Top(34, 38, 24));
    ui::Label(purse, name + " Purse Caption", ui::Full(), "Money aboard", ui::kBodySize, TextAnchor::MiddleLeft, ui::kDim);
    w.stats->CurrencyText.push_back(
        ui::Label(purse, name + " Purse Value", ui::Full(), "", ui::kBodySize, TextAnchor::MiddleRight));
    TradeLines(tradePage, "Fuel", 80, store, store.MaxFuelImage, store.FuelCostText, store.AmountFuelText,
               &Store::AmountFuelChangeDown, &Store::AmountFuelChangeUp, &Store::BuyFuel);
    TradeLines(tradePage, "Food", 184, store, store.MaxFoodImage, store.FoodCostText, store.AmountFoodText,
               &Store::AmountFoodChangeDown, &Store::AmountFoodChangeUp, &Store::BuyFood);
    Turn(ui::MakeButton(tradePage, name + " Trade Back", ui::Bottom(ui::kButtonHeight, 16, 200), "Back"), tradePage,
         greeting);

    // The hunting trip: landing leaves the store for the hunting ground, and
    // the way back to the ship opens the store again.
    GameObject& huntPage = ui::Node(body, name + " Hunt", ui::Full());
    huntPage.SetActive(false);
    engine::Button& offer = ui::MakeButton(actions, name + " Hunt Offer", ui::Column(1, 3, 16), "Hunt");
    Turn(offer, greeting, huntPage);
    leg.huntOffer = offer.gameObject();
    engine::Button* notToday = nullptr;
    EventDeal* trip = nullptr;
    engine::Button& land = EventPage(w, owner, huntPage, name + " Trip", false, trip, notToday);
    trip->Deal(content::HuntingTrips().at(0));
    if (!w.huntingEvent) w.huntingEvent = trip->Take;
    Turn(land, huntPage, greeting);
    land.AddListener([back = w.storeReturn, at = engine::Ref<StoppingStore>(stop)] { back->Remember(*at); });
    land.AddListener(engine::Action(stop, &StoppingStore::StorePopdown));
    Turn(*notToday, huntPage, greeting);
    w.popups.push_back(canvas);
    return leg;
}

void BuildArrival(Wiring& w) {
    const std::string name = "Planet " + std::to_string(kHops);
    GameObject& volume = StopVolume(name + " Stop", kStopsPerHop * kHops);
    w.planetStops.push_back(volume);
    engine::Canvas& canvas = ui::MakeCanvas("Arrival", 40, false);
    StoppingStore& stop = volume.AddComponent<StoppingStore>();
    stop.StorePopout = canvas.gameObject();
    ui::Panel(canvas.gameObject(), "Arrival Shade", ui::Full(), ui::kShade, 0.0f);
    GameObject& panel = ui::Panel(canvas.gameObject(), "Arrival Panel", ui::Centred({660, 360})).gameObject();
    ui::Orient(panel, ui::Centred({660, 360}), ui::Between({0, 0.5f}, {1, 0.5f}, {20, -210}, {20, -210}));
    ui::Label(panel, "Arrival Title", ui::Top(60, 24, 24), "Voyage complete!", ui::kTitleSize,
              TextAnchor::MiddleCenter, ui::kAccent)
        .bold = true;
    ui::Label(panel, "Arrival Text", ui::Between({0, 0}, {1, 1}, {32, 110}, {32, 96}),
              "Ten planets, one hop at a time. You crossed the Outer Lanes with a crew still aboard, and the far "
              "side of the map is yours.",
              ui::kBodySize);
    GameObject& buttons = ui::Node(panel, "Arrival Buttons", ui::Bottom(ui::kButtonHeight, 28, 32));
    w.arrivalSummaryButton = ui::MakeButton(buttons, "Arrival Summary", ui::Column(0, 2, 20), "Summary");
    w.arrivalCreditsButton = ui::MakeButton(buttons, "Arrival Credits", ui::Column(1, 2, 20), "Credits");
    w.arrival = canvas;
    w.popups.push_back(canvas);
}

}  // namespace

void BuildStops(Wiring& wiring) {
    engine::SwitchOffAfterStart& hold = GameObject::Create("Encounter Screens").AddComponent<engine::SwitchOffAfterStart>();
    // Dock control's hails, one line of assets/Greetings.txt for each planet.
    randomWord& greetings = GameObject::Create("Greetings").AddComponent<randomWord>();
    greetings.textFile = engine::Resources::LoadText("Greetings");
    wiring.storeReturn = GameObject::Create("Store Return").AddComponent<StoreReturn>();
    LegPlanner& planner = *wiring.legs;
    for (int hop = 1; hop <= kHops; ++hop) {
        EventDeal& event = BuildSpaceEvent(wiring, hop);
        LegPlanner::Leg leg;
        if (hop < kHops) leg = BuildPlanetStore(wiring, hop, hold, greetings);
        else
            BuildArrival(wiring);
        leg.event = event;
        planner.Legs.push_back(leg);
    }
    planner.Calm = content::CalmEvents();
    planner.Hazard = content::HazardEvents();
    planner.KindTitles = content::KindTitles();
    planner.KindDescriptions = content::KindDescriptions();
    planner.PriceScale = Difficulty::PriceScale(Difficulty::Current());
}

}  // namespace starhop::program
