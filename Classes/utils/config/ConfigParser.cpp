/*
 * Walks the document section by section, handing each one to the parse() overload for its type.
 * All readers share one fault text, and parsing runs on to the end even after a fault.
 */
#include "utils/config/ConfigParser.h"

#include "engine/core/Log.h"

std::string ConfigParser::parseDocument(const JsonValue& document, ConfigValues& values)
{
    // The first fault noted is the one that is kept, so the order of the sections decides which of
    // several is returned.
    std::string fault;
    const ConfigReader root(document, fault);

    // The numbered messages mark progress: the last one logged tells which section was being read.
    engine::log("parse 1");
    parse(root["SCORES"], values.scores);
    engine::log("parse 2");
    parse(root["TUTORIAL"], values.tutorial);
    engine::log("parse 3");
    parse(root["DEBUG"], values.debug);
    parse(root["ADS"], values.ads);
    engine::log("parse 4-0");
    parse(root["SHEEP"], values.sheep);
    parse(root["CARDS_CHESTS"], values.cardsChests);
    engine::log("parse 5");
    parse(root["BOTS"], values.bots);
    engine::log("parse 6");
    parse(root["AWARDS"], values.awards);
    engine::log("parse 7");
    parse(root["SOCIAL"], values.social);
    engine::log("parse 8");
    parse(root["SHOP"], values.shop);
    engine::log("parse 9");
    parse(root["ACHIEVEMENTS"], values.achievements);
    engine::log("parse 10");
    parse(root["ETC"], values.etc);
    engine::log("parse 11");
    parse(root["SPIN"], values.spin);
    engine::log("parse 12");
    parse(root["COLLECTABLES"], values.collectables);
    engine::log("parse 13");
    parse(root["COLORS"], values.colorPresets);

    return fault;
}
