/*
 * Each pool is a function-local static, built on the first call and kept until the program ends,
 * with every call returning a reference to the same list. Initialisers elsewhere can therefore
 * call these functions during static initialisation without meeting an unbuilt pool.
 */
#include "game/encounters/EncounterWords.h"

namespace starhop::encounter_words {

const engine::Array<std::string>& FirstNames() {
    static const engine::Array<std::string> pool = {
        "Jerry", "Joe", "Jane", "May", "Sophia", "Scarlet", "Amira", "Edie", "Jessica", "Charlotte",
        "Imogen", "Jean", "Maria", "Ffion", "Sheila", "Joanna", "Ravi", "Nico", "Destiny", "Chardonnay",
        "Coco", "April", "Sherri", "Kairon", "Vijay", "Elissa", "Chanelle", "Afsana", "Gwen", "Amiya",
        "Pooja", "Aled"
    };
    return pool;
}

const engine::Array<std::string>& SecondNames() {
    // Order matters: store7 copies the first nine entries through begin() + 9, so inserting a name
    // before "Strickland" pushes that one out, and the pool must keep at least nine.
    static const engine::Array<std::string> pool = {
        "Shah", "Whittle", "Valdez", "Rosa", "Simons", "Frey", "Knox", "Garrison", "Strickland", "Sparks",
        "Hartley", "Stein", "Knowles", "Gilmore", "Castro", "Greer", "Klein", "Dodson", "Graham", "Galvan",
        "Wilkers", "Walters", "Joyce", "Fields", "James"
    };
    return pool;
}

const engine::Array<std::string>& Colors() {
    static const engine::Array<std::string> pool = {
        "red", "blue", "green", "yellow", "magenta", "purple", "lavender", "orange", "cyan", "black",
        "white", "pastel pink", "hot pink", "sky blue", "dark blue", "crimson", "blood red", "indigo",
        "orchid", "rose", "turquoise", "coral", "silver", "ivory", "salmon", "sea foam green", "amethyst"
    };
    return pool;
}

const engine::Array<std::string>& Animals() {
    // Plurals, because store4 puts the drawn word straight into "There's a family of cats eating
    // out of a bowl".
    static const engine::Array<std::string> pool = {
        "cats", "dogs", "jagubrauceas"
    };
    return pool;
}

const engine::Array<std::string>& StrangeAnimalNames() {
    static const engine::Array<std::string> pool = {
        "Vampire Bat", "Caracal", "Coati", "Prairie Dog", "Mule", "Guinea Pig", "Fossa", "Tiger Barb",
        "Musk Deer", "Dingo", "Springbok", "Wombat", "Aoudad", "Guanaco"
    };
    return pool;
}

const engine::Array<std::string>& GoingOutOfBusiness() {
    // With one entry, each draw gives this text; store8 puts the owner's name in front of it.
    static const engine::Array<std::string> pool = {
        "The pirates hacked into my wallet and took everything I had. Years of savings. The banks won't do anything about it. I'm ruined. Take whatever you want, I'm leaving tonight and not coming back."
    };
    return pool;
}

}  // namespace starhop::encounter_words
